#pragma once

namespace Tovrenix::Melodrift {
struct GameConfigModel;
}

/// The order in which the managers start, by the data that each needs.
namespace Tovrenix::Melodrift::StartUpOrder {

/// Points the backend client at the configuration's server; the protocol harness, which skips start-up,
/// needs it too.
void ConnectBackendClient(const GameConfigModel& config);

void BeforeData();
void AfterConfiguration();
void AfterStoreData();

}  // namespace Tovrenix::Melodrift::StartUpOrder
