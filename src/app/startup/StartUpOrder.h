#pragma once

/// The order in which the managers start, by the data that each needs.
namespace Tovrenix::Melodrift::StartUpOrder {

void BeforeData();
void AfterConfiguration();
void AfterStoreData();

}  // namespace Tovrenix::Melodrift::StartUpOrder
