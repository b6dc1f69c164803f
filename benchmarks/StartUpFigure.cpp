#include <stdexcept>

#include "Figure.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"

namespace Tovrenix::Melodrift {
namespace {

/// The real program on a new data folder, without a server, a display or a sound device.
double MillisecondsToEnterGame() {
    const TempFolder data;
    std::optional<ChildProcess> game;
    return 1000 * TimeOf([&] {
               game.emplace(
                   std::vector<std::string>{Paths::Build() + "/melodrift", "--data-dir", data.Path()},
                   std::vector<std::string>{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
               if (!game->WaitForOutput("Entering the game")) throw std::runtime_error(game->Output());
           });
}

const Figure startUp("startup_ms", "ms", 1000, [] {
    constexpr int Runs = 5;
    std::vector<double> runs;
    runs.reserve(Runs);
    for (int run = 0; run < Runs; ++run) runs.push_back(MillisecondsToEnterGame());
    return Percentile(runs, 0.5);
});

}  // namespace
}  // namespace Tovrenix::Melodrift
