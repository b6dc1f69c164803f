/*
 * Turns a level into a resolution limit: a table gives the width, and the screen check receives it
 * with the matching 16:9 height.
 */
#include "devtools/commands/QualitySettings.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/CheckScreenAPI.h"

namespace Tovrenix::Melodrift {
namespace {

struct QualityLevel {
    const char* name;
    /// Pixels
    int maxWidth;
};

constexpr QualityLevel Levels[] = {{"Fastest", 270},    {"Fast", 360},
                                   {"Simple", 540},     {"Good", CheckScreenAPI::HD_WIDTH},
                                   {"Beautiful", 1080}, {"Fantastic", 1440}};

}  // namespace

void QualitySettings::SetQualityLevel(int value) {
    level = std::clamp(value, 0, static_cast<int>(std::size(Levels)) - 1);
    const int width = Levels[level].maxWidth;
    // Multiplying first keeps the integer height exact: 270 gives 480, whereas `16 / 9` on its own
    // would be 1.
    CheckScreenAPI::Instance().CheckScreenReference(width, width * 16 / 9);
}

std::string QualitySettings::Describe() const {
    return fmt::format("{} ({})", Levels[level].name, level);
}

}  // namespace Tovrenix::Melodrift
