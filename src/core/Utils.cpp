#include "core/Utils.h"

#include "core/data/GameManager.h"
#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {

int Utils::SecondsSinceEpoch() {
    return static_cast<int>(App().clock.UtcNow().Seconds());
}

std::string Utils::Format2Digit(int n) {
    return fmt::format("{}{}", n <= 9 ? "0" : "", n);
}

std::string Utils::FormatHHMMSS(int seconds) {
    return fmt::format("{}:{}:{}", Format2Digit(seconds / 3600), Format2Digit(seconds % 3600 / 60),
                       Format2Digit(seconds % 60));
}

void UltilityExtensions::Print(std::string_view message) {
    if (GameManager::Instance().printDebug) Log::Write(LogType::Info, message);
}

}  // namespace Tovrenix::Melodrift
