/*
 * Plays online battles from lobby to reward against a puppet server in the test's hands. The game
 * and the server advance separately: commands let room time pass, set the bots or push messages,
 * and the game is then awaited until it shows the result. Accounts are compared with a snapshot
 * taken before the battle, so the checks see differences and not totals. The battles themselves
 * run once per network stack, while the badge and local room tests use one.
 */
#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "core/session/Counter.h"
#include "engine/text/Label.h"
#include "online/BattleManager.h"
#include "platform/PlayerPrefs.h"
#include "support/BattleGame.h"
#include "support/LocalServer.h"
#include "support/LoggedEvents.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

using Account = BattleGame::Account;

// The places' shares of the first level's 300 points, rounded up from floats.
constexpr int FirstPlaceExp = 57;
constexpr int SecondPlaceExp = 25;
constexpr int LastPlaceExp = 11;

class Battle : public testing::TestWithParam<Stack> {
protected:
    /// One stack is enough for the gallery.
    void Shoot(BattleGame& player, const std::string& name, double settle = 0.6) {
        if (GetParam() != Stack::Protobuf) return;
        player.Wait(settle);
        player.ShootAllShapes(name);
    }

    // The server comes first because the game is built with its address, and it outlives the game
    // for the same reason.
    RoomPuppet server;
    BattleGame game{server.Url(), GetParam()};
};

// Gives the cases readable names instead of numbers.
INSTANTIATE_TEST_SUITE_P(, Battle, testing::Values(Stack::Protobuf, Stack::Json),
                         [](const auto& test) { return test.param == Stack::Json ? "Json" : "Protobuf"; });

TEST_P(Battle, TheWinnerTakesThePotAndKeepsItOverARestart) {
    // One battle a day is enough for the daily reward here, so it can be claimed after this single
    // win.
    game.Begin([](GameConfigModel& config) { config.dailyBattlesForReward = 1; });
    const Account before = game.GetAccount();
    game.EnterRandomLobby();
    EXPECT_FALSE(game.IsShown("JoinRoom/play"));
    server.Do({"pass", 5});
    game.AwaitShown("slot3/timeText");
    Shoot(game, "JoinRoom");

    game.Press("JoinRoom/play");
    game.AwaitShown("checkIcon");
    Shoot(game, "OnlineMainGame-waiting");
    game.StartCountDown(server);
    Shoot(game, "OnlineMainGame-countdown");
    // The life goes when the countdown starts, but the stake of 2 diamonds is taken only once play
    // begins.
    EXPECT_EQ(game.Since(before), (Account{.lives = -1}));
    game.AwaitPlay();
    EXPECT_EQ(game.Since(before), (Account{.diamonds = -2, .lives = -1}));

    TestPlayer player(game);
    player.PlayToScore(5);
    player.LiftAll();
    // The bots are set to drop out before the own player misses, so the own player ends up first.
    server.Do({"setBots", 3, 2});
    server.Do({"pass", 0.25});
    const int score = game.PlayAndMiss(12);
    game.AwaitOut(server, 3);
    EXPECT_EQ(server.Do({"room"})["list_player_view"][0]["score"].AsInt(), score);
    server.Do({"pass", 0.25});
    game.AwaitShown("winnerPanel");
    Shoot(game, "OnlineMainGame-winner", 0.9);
    ASSERT_TRUE(game.WaitUntil([&] { return game.ShowsText("+6"); }));
    Shoot(game, "OnlineMainGame-won", 2);

    // The stake of 2 was already paid, so the prize of 6 leaves 6 - 2 = 4 diamonds more than
    // before.
    const Account won{.diamonds = 4, .lives = -1, .wins = 1, .exp = FirstPlaceExp};
    EXPECT_EQ(game.Since(before), won);
    EXPECT_EQ(CountEvents(game, "MP Battle Count"), 1);
    game.Press("result/home");
    game.ReturnHome();
    EXPECT_TRUE(GameManager::Instance().MusicBackgoundSource.IsPlaying());
    game.Press("claim");
    game.Press("claim");
    Shoot(game, "HomeUI-battle-claimed", 2);

    // Killed, with no chance to save.
    game.NewApplication();
    game.LaunchToHome();
    Account kept = won;
    // The claim adds 20 diamonds in all, and they must survive the restart together with the
    // battle's result.
    kept.diamonds += 20;
    EXPECT_EQ(game.Since(before), kept);
    EXPECT_TRUE(BattleManager::Instance().DailyRewardClaimed());
}

TEST_P(Battle, TheLoserPaysTheStakeOnceAndPlaysAgain) {
    game.Begin();
    Shoot(game, "HomeUI-battle");
    const Account before = game.GetAccount();
    game.EnterRandomLobby();
    game.FillRoom(server);
    game.StartCountDown(server);
    game.AwaitPlay();

    // Room time runs on before the own player has scored much, which gives the bots the lead and
    // leaves the player last.
    server.Do({"pass", 20});
    game.PlayAndMiss(3);
    game.AwaitOut(server, 1);
    server.Do({"pass", 0.5});
    game.Await([&] { return game.ShowsText("-2"); }, "the stake's loss");
    Shoot(game, "OnlineMainGame-watching");
    // The 2 diamonds are the stake taken at the start. The same account is compared again after
    // the finish, in the next lobby and after a restart, so showing the loss must not charge it a
    // second time.
    const Account lost{.diamonds = -2, .lives = -1, .loses = 1, .exp = LastPlaceExp};
    EXPECT_EQ(game.Since(before), lost);

    // The bots do not keep the player waiting.
    server.Do({"pass", 8});
    game.Await([&] { return game.ShowsText(Text::Key("192").Resolve()); }, "the finish");
    Shoot(game, "OnlineMainGame-lost");
    game.Press("playAgain");
    game.AwaitShown("chat");
    EXPECT_EQ(game.Since(before), lost);

    game.Restart();
    game.Wait(2);
    EXPECT_EQ(game.Since(before), lost);
}

TEST_P(Battle, FriendsMeetByCodeChatPlayAndMeetAgain) {
    BattleGame& host = game;
    BattleGame guest(server.Url(), GetParam());
    // The seed is set before the application is made anew, which is what gives the guest its own
    // start.
    guest.host.seed = 99;
    guest.NewApplication();
    host.Begin();
    guest.Begin();
    const Account hostBefore = host.GetAccount();
    const Account guestBefore = guest.GetAccount();

    host.Press("friendsBattle");
    Shoot(host, "MessageInviteFriends-friends");
    host.Press("MessageInviteFriends/yes");
    host.AwaitShown("showCode");
    host.Press("showCode");
    host.Press("MessageInviteFriends/ok");
    // Kept at once, because the invitation copied next replaces the clipboard. That text has to
    // contain this code.
    const std::string code = host.host.clipboard;
    host.Press("slot1/invite");
    EXPECT_TRUE(host.host.clipboard.starts_with("Online Battle\n"));
    EXPECT_NE(host.host.clipboard.find(code), std::string::npos);
    host.Wait(3);

    guest.Press("friendsBattle");
    guest.Press("MessageInviteFriends/no");
    guest.WaitFor(Scenes::DialogInput);
    guest.Press("DialogInput/input");
    guest.Type(code);
    guest.Press("DialogInput/yes");
    guest.AwaitShown("chat");
    // The guest can chat but has no button to start the battle; that is left to the host.
    EXPECT_FALSE(guest.IsShown("BattleLobbyFriends/play"));

    guest.Press("chat");
    Shoot(guest, "BattleLobbyFriends-chat");
    guest.Press("e4");
    guest.AwaitShown("slot0/bubble/e4");
    host.AwaitShown("slot1/bubble/e4");
    Shoot(host, "BattleLobbyFriends");

    host.Press("BattleLobbyFriends/play");
    host.AwaitShown("checkIcon");
    guest.AwaitPlay();
    // The guest plays and drops out while the host is still waiting, so the host has to catch up
    // on messages that arrived in the meantime.
    const int guestScore = guest.PlayAndMiss(4);
    guest.AwaitOut(server, 1);
    server.Do({"pass", 0.25});

    host.AwaitShown("badge1");
    host.Receive([&] { return host.Lookup("badge1/die"); }, "the out mark");
    EXPECT_EQ(host.Find<Label>("badge1/score").GetText(), Text::Number(guestScore));
    host.AwaitPlay();
    // One point more than the guest makes the host the winner whatever the following miss adds.
    TestPlayer(host).PlayToScore(guestScore + 1);
    const int hostScore = host.PlayAndMiss(0);
    host.AwaitOut(server, 2);
    server.Do({"pass", 0.25});
    for (BattleGame* player : {&host, &guest}) {
        // Both players see the winner's reward and the host's score in the top row. The same code
        // in the lobby afterwards shows that the room was kept.
        player->Await([&] { return player->ShowsText("+4"); }, "the reward");
        EXPECT_EQ(player->Find<Label>("row0/score").GetText(), Text::Number(hostScore));
        player->Press("playAgain");
        player->AwaitShown("chat");
        EXPECT_TRUE(player->ShowsText(code));
    }
    host.AwaitShown("BattleLobbyFriends/play");

    // Killed, with no chance to save.
    for (BattleGame* player : {&host, &guest}) {
        player->NewApplication();
        player->LaunchToHome();
        EXPECT_EQ(BattleManager::Instance().TodayBattles(), 1) << "the day's count towards its reward";
        EXPECT_EQ(PlayerPrefs::Instance().GetInt("Level Up Progress - Friend Battles"), 1);
    }
    // The host paid 2 and won 4, so 2 diamonds remain as gain. With two players the loser is
    // second and gets the experience for that place, not for the last.
    EXPECT_EQ(host.Since(hostBefore), (Account{.diamonds = 2, .lives = -1, .wins = 1, .exp = FirstPlaceExp}));
    EXPECT_EQ(guest.Since(guestBefore),
              (Account{.diamonds = -2, .lives = -1, .loses = 1, .exp = SecondPlaceExp}));
}

TEST(BattleBadges, ShowWhoLeadsAndWhoIsOut) {
    RoomPuppet server;
    BattleGame game(server.Url(), Stack::Protobuf);
    game.Begin();
    game.EnterRandomLobby();
    game.FillRoom(server);
    game.StartCountDown(server);
    EXPECT_TRUE(game.IsShown("badge0/winMedal")) << "a tie goes to the own player";
    game.AwaitPlay();

    TestPlayer player(game);
    player.PlayToScore(9);
    server.Do({"pass", 8});
    // Takes the room's own record of the fourth player and changes just status and score, so the
    // pushed message matches the room in everything else.
    Json out = server.Do({"room"})["list_player_view"][3];
    server.Do({"push", 207,
               Json::Object({{"room_id", out["room_id"]},
                             {"new_sync_data", Json::Array({out.Set("game_status", 2).Set("score", 4)})}})});
    // The player keeps acting during the wait, since tiles go on falling and an idle player would
    // drop out.
    game.Await([&] { return player.Act(), game.IsShown("badge3/die"); }, "the out mark");
    // By now the bots have passed the 9 points, so the medal has moved from the own badge to the
    // first bot.
    EXPECT_TRUE(game.IsShown("badge1/winMedal"));
    EXPECT_FALSE(game.IsShown("badge0/winMedal") || game.IsShown("badge2/winMedal"));
    player.PlayToScore(Counter::GetQuantity(Counter::KeyScore) + 2);
    game.Shoot("OnlineMainGame-playing");
}

TEST(LocalRooms, TheLaunchersServerFillsARoomByItself) {
    const LocalServer server({"rooms"});
    // The address comes from the settings the local server hands out. No commands are sent here:
    // the room has to fill and count down on its own, and a fourth badge shows that every place
    // was taken.
    BattleGame game(server.settings.at("ONLINE_URL_SERVER"), Stack::Protobuf);
    game.Begin();
    game.EnterRandomLobby();
    game.AwaitShown("countdown");
    EXPECT_TRUE(game.Lookup("badge3"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
