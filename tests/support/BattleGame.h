#pragma once

#include "support/HomeGame.h"
#include "support/RoomPuppet.h"

namespace Tovrenix::Melodrift {

enum class Stack { Protobuf, Json };

/// The real game, pointed at a room server, and the presses that lead through a battle. What does not come
/// about in time, it throws for.
class BattleGame : public HomeGame {
public:
    BattleGame(const std::string& serverUrl, Stack stack);

    /// Launches, with `adjust` laid over the configuration, and goes to the battle tab.
    void Begin(const std::function<void(GameConfigModel&)>& adjust = {});
    /// Runs frames until the network has brought it about.
    void Await(const Condition& done, std::string_view what);
    /// The same with the game's clock all but standing still, for news that a count-down, a falling tile or
    /// a ping's time-out must not overtake on a busy machine. Nothing that takes game time comes about.
    void Receive(const Condition& done, std::string_view what);
    void AwaitShown(std::string_view path) {
        Await([&] { return IsShown(path); }, path);
    }
    /// Waits for the message box with this text, and answers OK.
    void ConfirmBox(const std::string& textKey);
    /// Waits for the home screen, and closes whatever greets the player there.
    void ReturnHome();

    void EnterRandomLobby();
    /// Three bots join, and the server starts the match; returns once the game has reported itself ready.
    void FillRoom(RoomPuppet& server);
    /// The bots finish loading.
    void StartCountDown(RoomPuppet& server);
    void AwaitPlay();
    /// Plays to at least this score, misses, and waits for the result panel. Answers with the score.
    int PlayAndMiss(int score);
    /// Waits until the server knows that so many players are out.
    void AwaitOut(RoomPuppet& server, int players);

    struct Account {
        int diamonds = 0;
        int lives = 0;
        int wins = 0;
        int loses = 0;
        int exp = 0;

        bool operator==(const Account&) const = default;
    };
    Account GetAccount();
    /// What has changed since.
    Account Since(const Account& before);

private:
    Stack stack;
};

std::ostream& operator<<(std::ostream& out, const BattleGame::Account& account);

}  // namespace Tovrenix::Melodrift
