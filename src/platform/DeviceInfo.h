#pragma once

#include <string>

#include "engine/desktop/GraphicsDevice.h"

namespace Tovrenix {

/// Facts about the machine. The defaults describe the test host's.
struct DeviceInfo {
    int processorCount = 4;
    /// MHz
    int processorFrequency = 2000;
    int maxTextureSize = 4096;
    /// In English: "German", "Japanese". "Unknown" for a language without a name here.
    std::string systemLanguage = "English";
    std::string processorType = "Test processor";
    /// MB
    int systemMemorySize = 4096;
    std::string operatingSystem = "Test system";
    std::string deviceModel = "Test model";
    /// What its owner calls it.
    std::string deviceName = "Test device";
    GraphicsDevice graphics;

    static DeviceInfo& Instance();
    static DeviceInfo OfThisMachine(int maxTextureSize, GraphicsDevice graphics = {});
};

}  // namespace Tovrenix
