#pragma once

#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {

/// The real game, for tests with a backend: a `LocalServer` or a `ScriptedBackend`.
class OnlineGame : public HomeGame {
public:
    /// Runs until every request has been answered and what follows from that has come to rest.
    void Settle();
    /// Picks an account on the test login's sheet, which must be coming up.
    void ChooseAccount(const std::string& name = "Ada Allegro");
    /// Logs in from the overall leaderboard, which stays open.
    void LogIn(const std::string& name = "Ada Allegro");
};

}  // namespace Tovrenix::Melodrift
