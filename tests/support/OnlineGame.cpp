/*
 * Drives the test login and waits until the game has no request left open.
 */
#include "support/OnlineGame.h"

#include "platform/http/HttpClient.h"

namespace Tovrenix::Melodrift {

void OnlineGame::Settle() {
    Use();
    constexpr int QuietFrames = 40;
    const auto isIdle = [] { return HttpClient::Instance().IsIdle(); };
    // Counts idle frames in a row. A request that starts in reaction to an answer sets the count
    // back, so 40 quiet frames must follow the last one.
    for (int quiet = 0; quiet < QuietFrames; ++quiet, Step()) {
        if (isIdle()) continue;
        quiet = 0;
        if (!WaitForOutside(isIdle)) throw std::runtime_error("a request is never answered");
    }
}

void OnlineGame::ChooseAccount(const std::string& name) {
    Settle();
    Press("TestLogin/" + name);
    Settle();
}

void OnlineGame::LogIn(const std::string& name) {
    if (FrontScene() != GetName(Scenes::Leaderboard)) Press("crowns");
    Settle();
    Press("Leaderboard/login");
    ChooseAccount(name);
}

}  // namespace Tovrenix::Melodrift
