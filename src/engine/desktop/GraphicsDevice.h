#pragma once

#include <string>

namespace Tovrenix {

/// What the driver tells about the device that draws; empty or 0 where it tells nothing.
struct GraphicsDevice {
    std::string name;
    std::string vendor;
    /// Of the graphics API.
    std::string version;
    /// MB
    int memorySize = 0;
};

}  // namespace Tovrenix
