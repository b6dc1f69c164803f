#include "platform/DeviceInfo.h"

#include <cstdlib>
#include <thread>

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace Tovrenix {
namespace {

int ProcessorMegahertz() {
    const auto kilohertz = Files::Read("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (kilohertz) return Strings::ParseInt(*kilohertz).value_or(0) / 1000;
    for (const std::string& line : Strings::Split(Files::Read("/proc/cpuinfo").value_or(""), '\n'))
        if (line.starts_with("cpu MHz"))
            return static_cast<int>(Strings::ParseDouble(line.substr(line.find(':') + 1)).value_or(0));
    return 0;
}

std::string SystemLanguage() {
    constexpr std::pair<std::string_view, std::string_view> Names[] = {
        {"ar", "Arabic"}, {"de", "German"},     {"en", "English"}, {"es", "Spanish"},
        {"fr", "French"}, {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"pt", "Portuguese"}, {"ru", "Russian"}, {"tr", "Turkish"},
        {"th", "Thai"},   {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (locale.empty()) continue;
        for (const auto& [code, name] : Names)
            if (locale.substr(0, locale.find_first_of("_.@")) == code) return std::string(name);
        break;
    }
    return "Unknown";
}

}  // namespace

DeviceInfo& DeviceInfo::Instance() {
    return App().services.Get<DeviceInfo>();
}

DeviceInfo DeviceInfo::OfThisMachine(int maxTextureSize) {
    return {static_cast<int>(std::thread::hardware_concurrency()), ProcessorMegahertz(), maxTextureSize,
            SystemLanguage()};
}

}  // namespace Tovrenix
