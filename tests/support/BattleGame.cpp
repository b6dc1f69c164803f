/*
 * Drives the real game through a battle against a room server, from launch to result panel. A
 * match goes through Begin, EnterRandomLobby, FillRoom, StartCountDown, AwaitPlay and PlayAndMiss
 * in this order, since each step waits for the screen or message that the next one needs. Await
 * lets the game run while it waits, and Receive nearly halts its clock. A wait that runs out
 * throws, with a text that says what was missing.
 */
#include "support/BattleGame.h"

#include <algorithm>
#include <ostream>
#include <thread>

#include <fmt/core.h>

#include "core/data/GameManager.h"
#include "core/scenes/SSSceneManager.h"
#include "core/session/Counter.h"
#include "engine/text/Text.h"
#include "gameplay/session/Gameplay.h"
#include "online/messages/Requests.h"
#include "profile/ProfileHelper.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {

BattleGame::BattleGame(const std::string& serverUrl, Stack stack) : stack(stack) {
    settings["ONLINE_URL_SERVER"] = serverUrl;
}

void BattleGame::Begin(const std::function<void(GameConfigModel&)>& adjust) {
    // Has to be in place before Start launches the game. `adjust` runs last, so a test can
    // override the values set here.
    configure = [this, adjust](GameConfigModel& config) {
        config.ENABLE_PROTOBUG_MODE = stack == Stack::Protobuf;
        config.ONLINE_URL_SERVER = settings["ONLINE_URL_SERVER"];
        // The game's clock outruns a busy machine's server.
        config.battleWaitTime = 600;
        if (adjust) adjust(config);
    };
    Start();
    Press("battleTab");
    AwaitShown("randomBattle");
}

void BattleGame::Await(const Condition& done, std::string_view what) {
    Use();
    // Tests the condition first, so something that is already there costs no frame.
    if (!done() && !WaitForOutside(done, 30))
        throw std::runtime_error(fmt::format("waited for {} with {} in front", what, FrontScene()));
}

void BattleGame::Receive(const Condition& done, std::string_view what) {
    using namespace std::chrono_literals;
    Use();
    // Each frame waits twice as long as the one before, so a minute costs 16 frames.
    for (auto pause = 1ms; !done(); pause *= 2) {
        if (pause > 60s) throw std::runtime_error(fmt::format("{} never came", what));
        std::this_thread::sleep_for(pause);
        Step();
    }
}

void BattleGame::ConfirmBox(const std::string& textKey) {
    Await([&] { return ShowsText(Text::Key(textKey).Resolve()); }, "the box " + textKey);
    Press("MessageInviteFriends/ok");
    ReturnHome();
    AwaitShown("randomBattle");
}

void BattleGame::ReturnHome() {
    // Looks five times, so at most four popups can be closed on the way home. A message box is not
    // closed but reported, since it takes an answer, as ConfirmBox gives.
    for (int popups = 0; popups < 5; ++popups) {
        Wait(1);
        if (FrontScene() == GetName(Scenes::HomeUI)) return;
        if (FrontScene() == GetName(Scenes::MessageInviteFriends)) break;
        Back();
    }
    throw std::runtime_error(FrontScene() + " is in front of the home screen");
}

void BattleGame::EnterRandomLobby() {
    Press("randomBattle");
    AwaitShown("chat");
}

void BattleGame::FillRoom(RoomPuppet& server) {
    const auto readyReports = [&] {
        return server.Do({"requests", static_cast<int>(RequestType::SyncReadyToPlay)}).Size();
    };
    // Counted before the server moves on, so that reports from an earlier match do not pass for
    // the new one.
    const std::size_t before = readyReports();
    server.Do({"pass", 9});
    Await([&] { return readyReports() > before; }, "the ready report");
}

void BattleGame::StartCountDown(RoomPuppet& server) {
    server.Do({"pass", 2});
    AwaitShown("countdown");
}

void BattleGame::AwaitPlay() {
    Await([&] { return IsShown("badge0"); }, "the match");
    // The badge can appear while the count-down still covers the field, so play begins only once
    // that is gone.
    if (!WaitUntil([&] { return !IsShown("countdown"); }, 4.2))
        throw std::runtime_error("the count-down goes on");
}

int BattleGame::PlayAndMiss(int score) {
    TestPlayer player(*this);
    // With a score of 0 the player misses straight away.
    if (score > 0) player.PlayToScore(score);
    player.Miss();
    if (!WaitUntil([&] { return IsShown("result"); })) throw std::runtime_error("no result");
    // Read after the result panel is up, when the score is final; it may be higher than the one
    // asked for.
    return Counter::GetQuantity(Counter::KeyScore);
}

void BattleGame::AwaitOut(RoomPuppet& server, int players) {
    const auto isOut = [](const Json& player) {
        return player["game_status"].AsInt() == PLAYER_VIEW_STATUS::DIE;
    };
    Receive(
        [&] {
            // Asks the server afresh each time and wants the exact number, so the wait also fails
            // if more players are out.
            return std::ranges::count_if(server.Do({"room"})["list_player_view"].Items(), isOut) == players;
        },
        "the last sample");
}

BattleGame::Account BattleGame::GetAccount() {
    Use();
    const ProfileHelper& profile = ProfileHelper::Instance();
    return {profile.CurrentDiamond(), profile.CurrentLife(), profile.Wins(), profile.Loses(),
            profile.TotalExp()};
}

// Spending shows as a negative number: from 100 diamonds to 80 gives -20.
BattleGame::Account BattleGame::Since(const Account& before) {
    const Account now = GetAccount();
    return {now.diamonds - before.diamonds, now.lives - before.lives, now.wins - before.wins,
            now.loses - before.loses, now.exp - before.exp};
}

// GoogleTest prints accounts with this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const BattleGame::Account& account) {
    return out << fmt::format("diamonds {}, lives {}, wins {}, loses {}, exp {}", account.diamonds,
                              account.lives, account.wins, account.loses, account.exp);
}

}  // namespace Tovrenix::Melodrift
