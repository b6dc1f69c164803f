// Memory is measured in processes of its own: see memory/.

#include <stdexcept>

#include "Figure.h"
#include "engine/base/Strings.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"

namespace Tovrenix::Melodrift {
namespace {

double MegabytesFrom(const std::string& program, const std::string& argument = {}) {
    ChildProcess process({Paths::Build() + "/" + program, argument}, {"SDL_VIDEODRIVER=offscreen"});
    const bool succeeded = process.Wait(1800) == 0;
    const auto megabytes = Strings::ParseDouble(process.Output());
    // A failed exit and output that is no number both throw, with the program's own output as the
    // message, so a broken run never passes for a measurement.
    if (!succeeded || !megabytes) throw std::runtime_error(program + ": " + process.Output());
    return *megabytes;
}

// Subtracting the bare window leaves what the game adds: peaks of 150 and 60 MiB would give 90,
// within the target.
const Figure overWindow("rss_over_window_mb", "MiB", 100,
                        [] { return MegabytesFrom("playing_game", "peak") - MegabytesFrom("bare_window"); });

// The program does its own subtraction, so memory that shrinks gives a negative value, which meets
// the target.
const Figure soak("soak_growth_mb", "MiB", 2, [] { return MegabytesFrom("playing_game", "growth"); });

}  // namespace
}  // namespace Tovrenix::Melodrift
