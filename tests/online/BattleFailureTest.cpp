/*
 * Plays online battles against a local server that is told to cut, refuse, fall silent or send
 * nonsense, and checks that the player gets the right message, a way home and a correct account.
 * Each test runs once per network stack. The usual course is to take the account, bring the battle
 * to some phase, disturb it, confirm the box and compare with Since(before). Server commands and
 * game steps alternate, so a test waits for the effect of one before giving the next.
 */
#include <csignal>

#include <gtest/gtest.h>

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "online/BattleManager.h"
#include "online/connection/RkNetworkManager.h"
#include "platform/UrlOpener.h"
#include "profile/ProfileHelper.h"
#include "support/BattleGame.h"
#include "support/LoopbackServer.h"

namespace Tovrenix::Melodrift {
namespace {

using Account = BattleGame::Account;

constexpr int Login = 10;
constexpr int JoinRoom = 11;
constexpr int Ready = 13;

class BattleFailure : public testing::TestWithParam<Stack> {
protected:
    // Leaves the game with the count-down running. By then a life has been spent, but the stake of
    // two diamonds goes only when play starts, which is why tests that stop here expect different
    // figures from those that call AwaitPlay.
    void ReachCountDown() {
        game.EnterRandomLobby();
        game.FillRoom(server);
        game.StartCountDown(server);
    }
    /// Plays a battle to its end that the player wins: the bots are out on one point, the player on three.
    void WinAgainstTheBots() {
        ReachCountDown();
        game.AwaitPlay();
        // Gives the bots their score of 1 and puts them out before the player misses, so the
        // player is the last one out and leads by three points to one.
        server.Do({"setBots", 1, 2});
        game.PlayAndMiss(3);
        game.AwaitOut(server, 4);
    }
    /// Sends a push about the present room.
    void Push(int code, Json fields = Json::Object()) {
        game.Use();
        // Without a room the push still goes out, because value_or supplies a text where RoomId
        // has none.
        server.Do({"push", code, fields.Set("room_id", RkNetworkManager::Instance().RoomId.value_or(""))});
    }
    /// Returns when all that the server has sent so far has been handled.
    void Flush() {
        game.Logged("");
        // Old lines are dropped first, or an earlier marker could end the wait too soon.
        game.log.clear();
        // A marker push with a code that the client only logs. Pushes on one connection arrive in
        // order, so once its line appears, those sent before it have been handled too.
        Push(1000);
        game.Receive([&] { return game.Logged("Co error server gui ve ne:"); }, "the pushes");
        game.Step(2);
    }
    /// Breaks the connection, and returns with the message box in front.
    void Cut() {
        server.Do({"cut"});
        // The client has to notice the break before the box is looked for, so a caller never
        // continues on a connection that still counts as open.
        game.Receive([] { return !RkNetworkManager::Instance().IsConnecting(); }, "the cut");
        game.AwaitShown("MessageInviteFriends/ok");
    }

    // Stands before game, whose initialiser needs its address. Members are destroyed in reverse
    // order, so the server also outlives the game.
    RoomPuppet server;
    BattleGame game{server.Url(), GetParam()};
};

// The generator gives each run a readable name, so a failure shows which stack it came from.
INSTANTIATE_TEST_SUITE_P(, BattleFailure, testing::Values(Stack::Protobuf, Stack::Json),
                         [](const auto& test) { return test.param == Stack::Json ? "Json" : "Protobuf"; });

TEST_P(BattleFailure, WithoutAServerEitherLobbyFailsAtOnce) {
    // Settings are changed before Begin, as in the other tests that need them.
    game.settings["ONLINE_URL_SERVER"] = "";
    game.Begin();
    game.Press("randomBattle");
    // The limit of 1.5 seconds is the point here: the message must come at once and not after a
    // connection time-out.
    EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText(Text::Key("188").Resolve()); }, 1.5));
    game.ConfirmBox("188");
    game.Press("friendsBattle");
    game.Press("MessageInviteFriends/yes");
    game.ConfirmBox("188");
}

TEST_P(BattleFailure, ACutBeforePlayLeadsHomeAndCostsNoStake) {
    // Three of the phases below expect a refund in quick succession. Under the default
    // configuration a second one within the hour would be withheld, as the next test shows.
    game.Begin([](GameConfigModel& config) { config.TIME_DISCONNECT_ALLOW = 0; });
    struct Phase {
        const char* name;
        std::function<void()> reach;
        const char* message;
        Account change;
    };
    // Each change is measured from the account just before its phase. The stake is not yet paid in
    // any of them, so a refund shows as a gain of 2, and the phase that reaches the count-down has
    // also used a life.
    const Phase phases[] = {
        {"lobby", [&] { game.EnterRandomLobby(); }, "188", {}},
        {"waiting", [&] { game.EnterRandomLobby(), game.FillRoom(server); }, "195", {.diamonds = 2}},
        {"count-down", [&] { ReachCountDown(); }, "195", {.diamonds = 2, .lives = -1}},
        {"loading",
         [&] {
             // Changes the live configuration, so it also holds for the phase that follows.
             GameManager::Instance().configs.battleWaitTime = 1;
             game.EnterRandomLobby();
             server.Do({"pass", 9});
             game.Await([] { return SceneManager::Instance().CurrentScene == Scenes::OnlineMainGame; },
                        "the move");
         },
         "195",
         {.diamonds = 2}},
        {"connecting", [&] { server.Do({"refuse"}), game.Press("randomBattle"); }, "188", {}},
    };
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.name);
        const Account before = game.GetAccount();
        phase.reach();
        Cut();
        // Time passes with the box open, so a count-down or a start that survived the cut would
        // show up in the account or the day's count.
        game.Wait(4.5);
        game.ConfirmBox(phase.message);
        EXPECT_EQ(game.Since(before), phase.change);
        EXPECT_EQ(BattleManager::Instance().TodayBattles(), 0);
    }
}

TEST_P(BattleFailure, ACutInPlayPausesAndRefundsOnlyOnceAnHour) {
    game.Begin();
    // The first cut gives back the stake, -2 + 2 = 0. The second comes within the hour, so its
    // message differs and the two diamonds stay lost. A life goes each time.
    for (const auto& [message, diamonds] : {std::pair{"195", 0}, {"188", -2}}) {
        const Account before = game.GetAccount();
        ReachCountDown();
        game.AwaitPlay();
        Cut();
        game.Wait(4);
        EXPECT_FALSE(game.IsShown("result"));
        game.ConfirmBox(message);
        EXPECT_EQ(game.Since(before), (Account{.diamonds = diamonds, .lives = -1}));
    }
}

TEST_P(BattleFailure, ACutInTheWinnersPauseStillPaysTheRewardOnce) {
    // A new level would bring diamonds of its own.
    game.Begin([](GameConfigModel& config) { config.battleExpFactors = {0.01f}; });
    // The reward must be the same whether the box is confirmed at once or after six seconds, when
    // a payment still waiting on a timer could come a second time.
    for (const double secondsBeforeOk : {0.0, 6.0}) {
        const Account before = game.GetAccount();
        WinAgainstTheBots();
        const Json room = server.Do({"room"});
        server.Do({"pass", 0.25});
        // Sends the finish with the room's present state, and Flush makes sure the client has
        // handled it before the connection breaks.
        Push(206, Json::Object({{"room", room}}));
        Flush();
        Cut();
        game.Wait(secondsBeforeOk);
        game.ConfirmBox("188");
        // The six diamonds are a reward of eight less the stake of two. A second payment would
        // make it fourteen.
        EXPECT_EQ(game.Since(before), (Account{.diamonds = 6, .lives = -1, .wins = 1, .exp = 1}));
    }
}

TEST_P(BattleFailure, QuittingInTheWinnersPauseKeepsTheReward) {
    game.Begin();
    const Account before = game.GetAccount();
    WinAgainstTheBots();
    server.Do({"pass", 0.25});
    game.AwaitShown("winnerPanel");
    // Shut down while the winner's panel is still up, so the reward can only survive if it was
    // saved before the panel closed.
    game.Use().Shutdown();
    // The new application starts from what was saved, and before, a plain snapshot, can still be
    // compared with it.
    game.NewApplication();
    game.LaunchToHome();
    EXPECT_EQ(game.Since(before), (Account{.diamonds = 6, .lives = -1, .wins = 1, .exp = 57}));
}

TEST_P(BattleFailure, AStartThatComesBeforeTheSongIsHeldUntilItHasLoaded) {
    game.Begin();
    const Account before = game.GetAccount();
    game.EnterRandomLobby();
    const SongPtr song =
        GameManager::Instance().StoreData().GetSongDataModelById(server.Do({"room"})["song_id"].AsInt());
    // Changes the song in the store data through its shared pointer, so the game finds nothing to
    // load and offers "retry". The real ID is kept to be put back.
    const std::string storeID = std::exchange(song->storeID, "missing");
    server.Do({"pass", 9});
    game.AwaitShown("OnlineMainGame/retry");
    Push(205);
    Flush();
    game.Wait(5);
    // The start has arrived and five seconds have passed, yet neither a life nor the stake may be
    // gone while there is no song to play.
    EXPECT_EQ(game.Since(before), Account{});

    song->storeID = storeID;
    game.Press("OnlineMainGame/retry");
    // No second start is sent, so play can begin only from the one that was held. The life and the
    // stake are taken now.
    game.AwaitPlay();
    EXPECT_EQ(game.Since(before), (Account{.diamonds = -2, .lives = -1}));
}

TEST_P(BattleFailure, EachRefusalHasItsMessage) {
    game.settings["storeUrl"] = "https://store.example/?id=";
    game.Begin();
    std::vector<std::tuple<int, int, const char*>> refusals = {{JoinRoom, -110, "232"},
                                                               {JoinRoom, -102, "232"}};
    for (const int code : {1, 2, -101, -103, -104, -105, -106, -107, -109, -120})
        refusals.emplace_back(JoinRoom, code, "187");
    refusals.insert(refusals.end(), {{Login, -120, "193"}, {Login, -108, "187"}, {Login, -130, "233"}});
    for (const auto& [request, code, message] : refusals) {
        SCOPED_TRACE(code);
        // Makes the server answer this kind of request with the given code, so login and room
        // refusals run through the same loop.
        server.Do({"force", request, code});
        game.Press("randomBattle");
        game.ConfirmBox(message);
        EXPECT_FALSE(RkNetworkManager::Instance().IsConnecting());
        // Only -130 opens the store. The list of opened addresses is not cleared between rounds,
        // so this code has to stay last in refusals.
        EXPECT_EQ(RecordingUrlOpener::Instance().opened.size(), code == -130 ? 1u : 0u);
    }
}

TEST_P(BattleFailure, AFailurePushStopsTheCountDownAndOkLeavesTheRoom) {
    game.Begin();
    for (const auto& [code, message] : {std::pair{204, "189"}, {209, "190"}}) {
        const Account before = game.GetAccount();
        ReachCountDown();
        Push(code);
        // The same push twice must lead to one message, not to a second box after the first is
        // confirmed.
        Push(code);
        Flush();
        game.Wait(4.5);
        game.ConfirmBox(message);
        // Only the life spent at the count-down is gone. The stake was not yet due, and no refund
        // is added.
        EXPECT_EQ(game.Since(before), (Account{.lives = -1}));
        // Confirming must also end the connection, and the server is asked because only it can
        // tell that the player has really gone.
        game.Await([&] { return server.Do({"clients"}).AsInt() == 0; }, "the goodbye");
    }
}

TEST_P(BattleFailure, ASilentServerAlwaysLeavesAWayBack) {
    game.Begin([](GameConfigModel& config) { config.battleWaitTime = 2; });
    // A null answer means that the server stays silent on this request. The battle then has to
    // give up by the waiting time of two seconds set above.
    server.Do({"force", Ready, nullptr});
    game.EnterRandomLobby();
    game.FillRoom(server);
    game.ConfirmBox("195");

    // An unanswered request has no time-out, but the exit works.
    server.Do({"force", Login, nullptr});
    game.Press("randomBattle");
    // The first login belongs to the lobby above. Waiting for the second makes sure that the exit
    // is tried with a request actually pending.
    game.Await([&] { return server.Do({"requests", Login}).Size() == 2; }, "the login");
    game.Wait(5);
    game.Press("exitMiddle");
    game.ReturnHome();

    game.Press("randomBattle");
    // Only this stack is awaited up to its login before the server is frozen. The other may still
    // be connecting at that point.
    if (GetParam() == Stack::Json)
        game.Await([&] { return server.Do({"requests", Login}).Size() == 3; }, "the login");
    // Freezes the server process without closing its sockets, so the client sees no cut and has to
    // find out from the silence.
    server.Signal(SIGSTOP);
    // Four lost pings end the one stack's connection, and the connect time-out the other's attempt.
    game.Wait(11);
    // After 11 seconds it is too early for the box, and by 32 it must have come, whichever of the
    // two ways applies.
    EXPECT_FALSE(game.IsShown("MessageInviteFriends/ok"));
    game.Wait(21);
    EXPECT_TRUE(game.ShowsText(Text::Key("188").Resolve()));
    // The frozen process has to run again before the fixture takes it down.
    server.Signal(SIGCONT);
}

TEST_P(BattleFailure, AnEarlyExitNeverConnects) {
    game.Begin();
    game.Press("randomBattle");
    ASSERT_TRUE(game.WaitUntil([&] { return game.Lookup("exitMiddle"); }));
    // Emits the click directly, so the exit comes as soon as the button exists, even if it could
    // not be pressed on the screen yet.
    game.Find<Button>("exitMiddle").onClick.Emit();
    game.ReturnHome();
    EXPECT_FALSE(game.Logged("Start connect"));
}

TEST_P(BattleFailure, AFriendsLobbyRejoinsByItsCode) {
    game.Begin();
    game.Press("friendsBattle");
    game.Press("MessageInviteFriends/yes");
    game.AwaitShown("chat");
    const std::string code = BattleManager::Instance().friendRoomCode;
    const std::string firstSid = RkNetworkManager::Instance().SID;
    server.Do({"cut"});
    game.Await(
        [&] {
            // A room alone could be the old one, so the new session ID is what proves that the
            // client has come back by itself.
            return RkNetworkManager::Instance().Room.Exists() && RkNetworkManager::Instance().SID != firstSid;
        },
        "the second seat");
    // The rejoin has to carry the first room's code, otherwise the friends would end up in
    // different rooms.
    EXPECT_EQ(server.Do({"requests", 2002})[0]["invited_code"].AsString(), code);
    EXPECT_EQ(game.FrontScene(), GetName(Scenes::BattleLobbyFriends));

    // Refusing comes before the cut, so that the automatic return finds no server and ends in the
    // message.
    server.Do({"refuse"});
    server.Do({"cut"});
    game.ConfirmBox("188");
}

TEST_P(BattleFailure, BadAndRepeatedPushesChangeNothing) {
    LoopbackServer graph;
    game.settings["graphURL"] = graph.Url();
    game.Begin();
    const Account before = game.GetAccount();
    game.EnterRandomLobby();
    const std::string sid = RkNetworkManager::Instance().SID;

    // Six strangers without the own player, with hostile names and figures.
    Json crowd = Json::Array();
    // Taken together, wins and losses at the largest int overflow a plain int sum, and the names
    // are long, with a colour tag and a line break. The first two IDs would change the path of a
    // request if used as they are.
    for (const char* id : {"../me?x=1", "..", "UserId_3", "UserId_4", "UserId_5", "UserId_6"})
        crowd.Append(Json::Object({{"sid", id},
                                   {"user_id", id},
                                   {"user_name", "[FF0000]\n" + std::string(900, 'W')},
                                   {"wins", 2147483647},
                                   {"loses", 2147483647},
                                   {"game_status", 1},
                                   {"score", 5}}));
    const Json crowded = Json::Object(
        {{"room", Json::Object({{"list_player_view", crowd}, {"time_auto_start", -2147483647}})}});
    // Runs once in the lobby and once after the start has been sent. It ends with Flush, so the
    // checks after it see the pushes already handled.
    const auto sendRubbish = [&] {
        for (const char* event : {"201", "203", "207", "208", "777", "x"})
            server.Do({"emit", event, "\x7f{", 9});
        server.Do({"emit", "207", "x", 1'000'000});
        Push(201);
        Push(201, crowded);
        Push(208, Json::Object({{"user_chat_sid", sid},
                                {"content", "../logo;e99;;" + std::string(5000, ';') + "e2;"}}));
        // A finish for another room must not end this battle.
        server.Do({"push", 206, Json::Object({{"room_id", "another"}})});
        Flush();
    };
    sendRubbish();
    EXPECT_TRUE(game.IsShown("slot0/bubble/e2"));
    game.Await([&] { return !graph.Requests().empty(); }, "the picture's request");
    // The ID is escaped into a single path segment. As each request has this one path, ".." and
    // the UserId names led to no picture request at all.
    for (const auto& request : graph.Requests()) EXPECT_EQ(request.path, "/..%2Fme%3Fx%3D1/picture");

    game.FillRoom(server);
    // Two starts in a row, another during play and two finishes must together count as one battle:
    // one life, one stake, one loss.
    Push(205, crowded);
    Push(205);
    sendRubbish();
    // Play has to begin before the third start is sent, or it would only repeat the two above.
    ASSERT_TRUE(game.WaitUntil([&] { return !game.IsShown("countdown"); }));
    Push(205);
    Push(206);
    Push(206);
    game.Await([&] { return game.ShowsText(Text::Key("192").Resolve()); }, "the finish");
    game.Wait(6);
    game.Press("result/home");
    game.ReturnHome();
    EXPECT_EQ(game.Since(before), (Account{.diamonds = -2, .lives = -1, .loses = 1, .exp = 11}));
    EXPECT_EQ(BattleManager::Instance().TodayBattles(), 1);
}

TEST_P(BattleFailure, LeavingBeforeTheFinishIsALossEvenWhenLeading) {
    game.Begin();
    // With no lives left the battle can still be played, and the life count stays where it is.
    ProfileHelper::Instance().SetCurrentLife(0);
    const Account before = game.GetAccount();
    ReachCountDown();
    game.AwaitPlay();
    game.PlayAndMiss(3);
    // The player is out but the battle goes on, so only the stake has been booked. Going home now
    // settles it as a loss despite the three points.
    EXPECT_EQ(game.Since(before), (Account{.diamonds = -2}));
    game.Press("result/home");
    game.ReturnHome();
    EXPECT_EQ(game.Since(before), (Account{.diamonds = -2, .loses = 1, .exp = 11}));
    // Leaving closes the connection of the Protobuf stack, while the Json one stays connected.
    EXPECT_EQ(RkNetworkManager::Instance().IsConnecting(), GetParam() == Stack::Json);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
