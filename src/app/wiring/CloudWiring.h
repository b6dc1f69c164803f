#pragma once

namespace Tovrenix::Melodrift {

/// Connects the profile and analytics to the Facebook account and the cloud copy.
void WireCloud();

}  // namespace Tovrenix::Melodrift
