// MELODRIFT_MONKEY_EVENTS sets the length of a run, and MELODRIFT_MONKEY_SEED moves the seeds on.

#include <cstdlib>
#include <iostream>

#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "support/LocalServer.h"
#include "support/Monkey.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

int Setting(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return Strings::ParseInt(value ? value : "").value_or(fallback);
}

void StartTheFirstSong(TestGame& game) {
    // The song list comes back on the tab that is never empty.
    game.Press("battleTab");
    game.Wait(1);
    game.Press("songsTab");
    game.Wait(1);
    game.Press("play");
    game.WaitFor(Scenes::MainGame);
}

void LetLoose(TestGame& game, int seed) {
    constexpr int EventsBetweenChecks = 1000;
    seed += Setting("MELODRIFT_MONKEY_SEED", 0);
    game.host.seed = seed;
    game.NewApplication();
    game.Launch();

    Monkey monkey(game, seed);
    for (int left = Setting("MELODRIFT_MONKEY_EVENTS", 3000); left > 0; left -= EventsBetweenChecks) {
        monkey.Run(std::min(left, EventsBetweenChecks));
        monkey.FindTheWayHome();
        // Popups that were queued behind the monkey's last taps may still come.
        while (monkey.WaitWithTheNetworkBack(4), game.FrontScene() != GetName(Scenes::HomeUI))
            monkey.FindTheWayHome();
    }
    // A late answer from the server may still put a popup in front: a player answers it and tries again.
    for (int attempt = 1;; ++attempt) {
        try {
            StartTheFirstSong(game);
            break;
        } catch (const std::runtime_error&) {
            if (attempt == 3) throw;
        }
        monkey.FindTheWayHome();
    }
    TestPlayer player(game);
    player.Start();
    player.PlayToScore(5);
    for (const auto& [scene, events] : monkey.Visits()) std::cout << scene << ' ' << events << '\n';
}

TEST(Monkey, CannotBreakTheGameOffline) {
    TestGame game;
    LetLoose(game, 1);
}

TEST(Monkey, CannotBreakTheGameOnline) {
    const LocalServer server;
    TestGame game;
    game.settings = server.settings;
    LetLoose(game, 2);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
