/*
 * Collects facts about a Linux machine from /proc, /sys, the environment and system calls.
 * OfThisMachine() gathers them once into a plain struct, and Instance() hands out the one held by
 * the application's services. Facts that cannot be read end as a fallback, zero or an empty text,
 * not as an error.
 */
#include "platform/DeviceInfo.h"

#include <cstdlib>
#include <thread>

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"

namespace Tovrenix {
namespace {

/// The value of the first "name: value" line about the processor.
std::string ProcessorFact(std::string_view name) {
    // Matches by prefix, and the first hit wins, so with several processors the first one answers.
    // An unreadable file gives an empty text.
    for (const std::string& line : Strings::Split(Files::Read("/proc/cpuinfo").value_or(""), '\n'))
        if (line.starts_with(name)) return std::string(Strings::Trim(line.substr(line.find(':') + 1)));
    return {};
}

// Prefers the highest speed, which the kernel gives in kilohertz: 3600000 becomes 3600. Without
// that file the speed from cpuinfo is used, cut to whole megahertz, and 0 means unknown.
int ProcessorMegahertz() {
    const auto kilohertz = Files::Read("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
    if (kilohertz) return Strings::ParseInt(*kilohertz).value_or(0) / 1000;
    return static_cast<int>(Strings::ParseDouble(ProcessorFact("cpu MHz")).value_or(0));
}

// Asks the variables in the order in which POSIX ranks them for messages, an empty one counting as
// unset. Only the language code is compared: "de_AT.UTF-8" is cut to "de" and gives "German".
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
        // The first variable that is set decides, even if its language has no name here. LC_ALL=C
        // with LANG=de_DE therefore gives "Unknown".
        break;
    }
    return "Unknown";
}

}  // namespace

DeviceInfo& DeviceInfo::Instance() {
    return App().services.Get<DeviceInfo>();
}

DeviceInfo DeviceInfo::OfThisMachine(int maxTextureSize, GraphicsDevice graphics) {
    utsname system{};
    uname(&system);
    // Where there is no product name to read, the hardware type, such as "x86_64", takes its
    // place.
    const std::string model = Files::Read("/sys/class/dmi/id/product_name").value_or(system.machine);
    return {.processorCount = static_cast<int>(std::thread::hardware_concurrency()),
            .processorFrequency = ProcessorMegahertz(),
            .maxTextureSize = maxTextureSize,
            .systemLanguage = SystemLanguage(),
            .processorType = ProcessorFact("model name"),
            .systemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
            .operatingSystem = std::string(system.sysname) + " " + system.release,
            .deviceModel = std::string(Strings::Trim(model)),
            .deviceName = system.nodename,
            .graphics = std::move(graphics)};
}

}  // namespace Tovrenix
