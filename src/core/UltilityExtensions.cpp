/*
 * Passes debug text to the log, reading the switch at each call so that a change takes effect at
 * once.
 */
#include "core/UltilityExtensions.h"

#include "core/data/GameManager.h"
#include "engine/base/Log.h"

namespace Tovrenix::Melodrift::UltilityExtensions {

void Print(std::string_view message) {
    if (GameManager::Instance().printDebug) Log::Write(LogType::Info, message);
}

}  // namespace Tovrenix::Melodrift::UltilityExtensions
