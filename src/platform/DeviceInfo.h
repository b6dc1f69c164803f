#pragma once

#include <string>

namespace Tovrenix {

/// Facts about the machine. The defaults describe the test host's.
struct DeviceInfo {
    int processorCount = 4;
    /// MHz
    int processorFrequency = 2000;
    int maxTextureSize = 4096;
    /// In English: "German", "Japanese". "Unknown" for a language without a name here.
    std::string systemLanguage = "English";

    static DeviceInfo& Instance();
    static DeviceInfo OfThisMachine(int maxTextureSize);
};

}  // namespace Tovrenix
