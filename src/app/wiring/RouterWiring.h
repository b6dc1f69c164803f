#pragma once

namespace Tovrenix::Melodrift {

/// Opens the screens that the profile and the catalogue call for, tells the profile what shows, and
/// lets the router read the profile's double experience.
void WireRouter();

}  // namespace Tovrenix::Melodrift
