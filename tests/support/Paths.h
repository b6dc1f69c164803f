#pragma once

#include <string>

namespace Tovrenix::Melodrift::Paths {

/// The checkout.
std::string Source();
/// The folder of this build, which holds the game and its resources.
std::string Build();
/// The gallery.
std::string Screens();

}  // namespace Tovrenix::Melodrift::Paths
