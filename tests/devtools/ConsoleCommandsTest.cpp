/*
 * Feeds command lines to the developer console and compares the text that comes back. The first
 * tests work on the line parser, with two probe functions that make splitting and conversion
 * visible. The later ones launch a game and look past the answer at the profile, the running song
 * or the network. Backend commands answer at once with an empty string and report their result
 * later in the log, so those tests wait for a log line.
 */
#include <gmock/gmock.h>

#include "analytics/ABTestManager.h"
#include "core/data/GameManager.h"
#include "core/session/Counter.h"
#include "devtools/commands/ConsoleCommands.h"
#include "devtools/commands/GMCommand.h"
#include "devtools/remote/GMCommands.h"
#include "engine/base/Log.h"
#include "engine/draw/Display.h"
#include "gameplay/session/Gameplay.h"
#include "platform/backend/ParseClient.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "support/LocalServer.h"
#include "support/LoopbackServer.h"
#include "support/OnlineGame.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

using Framework::ConsoleCommands;
using testing::HasSubstr;

// Tells a command that gave no answer, "<failed>", from one that ran and had nothing to say, "".
// Unknown names and unmatched parameters come back as ordinary text starting with "ERROR".
std::string Answer(const std::string& line) {
    return ConsoleCommands::Instance().ExecuteCommand(line).value_or("<failed>");
}

std::string NoMatch(const std::string& name, const std::string& arguments) {
    return "ERROR: Could not find matching parameter list for command \"" + name + "\" with parameters [" +
           arguments + "].";
}

// The bar shows where the line was split: in "pair (a 2) dropped" the group supplies both
// arguments, giving "a|2".
std::string Pair(const std::string& text, int number) {
    return text + "|" + std::to_string(number);
}

std::string Move(Vec2 by, bool fast) {
    return std::to_string(int(by.x + by.y)) + (fast ? " fast" : " slow");
}

TEST(ConsoleCommands, SplitConvertAndMatch) {
    Sandbox box;
    ConsoleCommands::Instance().AddCommandProvider(GMCommand::Provider());
    // Bracketed commands run from the inside out: "pair [pair {pair x 1} 2] 3" gives "x|1", then
    // "x|1|2", then "x|1|2|3". An unknown inner command hands its error text on as the argument.
    ConsoleCommands::Instance().AddCommandProvider(
        {"Probe", {{"Pair", Pair, {"text", "number"}}, {"Move", Move, {"by", "fast"}}}});
    // Unclosed quotes and brackets are kept as plain characters, hence "[a|1". Numbers must fit
    // their type: 99999999999 is beyond a 32-bit int and 256 beyond a byte, so neither finds a
    // parameter list.
    const std::pair<std::string, std::string> cases[] = {
        {"   ", ""},
        {"PAIR a -5", "a|-5"},
        {R"(pair "two \"quoted\" words" 1)", "two \"quoted\" words|1"},
        {"pair \"open 1", "\"open|1"},
        {"pair (a 2) dropped", "a|2"},
        {"pair [pair {pair x 1} 2] 3", "x|1|2|3"},
        {"pair [nope] 1", "ERROR: Unknown command \"nope\"|1"},
        {"pair [a 1", "[a|1"},
        {"move (1.5 2.5) TRUE", "4 fast"},
        {"move (1 nan) true", NoMatch("move", "(1 nan) true")},
        {"Exp", NoMatch("Exp", "")},
        {"exp 1 2", NoMatch("exp", "1 2")},
        {"exp 99999999999", NoMatch("exp", "99999999999")},
        {"close", "ERROR: Unknown command \"close\""},
        {"(help) x", "ERROR: Unknown command \"(help)\""},
        {"base64decode [gmcommand.Base64Encode (104 105)]", "hi"},
        {"base64encode (256)", NoMatch("base64encode", "(256)")},
        {"GMCommand.gem 5", "ERROR: Unknown command \"GMCommand.gem\""},
        {"FileUtilities.DeleteFile userdata", "ERROR: Unknown command \"FileUtilities.DeleteFile\""},
        {"base64decode ***", "<failed>"},
        {"uploadmiditest", "<failed>"},
        {"help nope", "Command \"nope\" not found."},
        {"help EXP", std::string(89, '-') + "\n> exp (Int32 exp)\n> \n" + std::string(89, '-') + "\n"},
    };
    for (const auto& [line, answer] : cases) EXPECT_EQ(Answer(line), answer) << line;

    EXPECT_THAT(Answer("help"),
                testing::StartsWith(std::string(23, '-') + "\n> ab()\n> \n\n> ag (Int32 type)\n"));
    EXPECT_THAT(Answer("help quality"),
                HasSubstr("> Change current quality settings.\n> Params> 0: Fastest"));
}

TEST(ConsoleCommands, NoLineCrashesTheGame) {
    Sandbox box;
    ConsoleCommands::Instance().AddCommandProvider(GMCommand::Provider());
    // Nesting is cut off with an error, since recursing 20000 levels could exhaust the call stack.
    EXPECT_THAT(Answer(std::string(20000, '[') + std::string(20000, ']')), HasSubstr("nested too deeply"));

    // Command names end in a blank so that the next piece can become their argument. Among the
    // rest are delimiters, a byte that is not valid UTF-8, the largest 32-bit int and format-like
    // text.
    const char* pieces[] = {"[",
                            "]",
                            "{",
                            "}",
                            "(",
                            ")",
                            "\"",
                            "\\",
                            " ",
                            " ",
                            "\xFF",
                            "-",
                            "2147483647",
                            "gem ",
                            "exp ",
                            "up ",
                            "ua ",
                            "quality ",
                            "pausegame ",
                            "base64encode ",
                            "base64decode ",
                            ".",
                            "%s",
                            "{0}"};
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        std::string line;
        // The upper bound is exclusive, as the index below needs, so a line has 1 to 7 pieces. The
        // fixed seed gives the same lines on each run.
        for (int length = random.Range(1, 8); length > 0; --length)
            line += pieces[random.Range(0, std::size(pieces))];
        // The answer is ignored, because coming back at all is what is tested.
        Answer(line);
    }
    box.Step();
}

TEST(GMCommand, ChangesTheProfileTheSessionAndTheOptions) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    ProfileHelper& profile = ProfileHelper::Instance();
    for (const char* line : {"gem 2147483647", "gem 1000", "gem -7", "exp 2147483647", "ag 5", "sc -3",
                             "lc 9", "up (watchVideoAds 2)"})
        EXPECT_EQ(Answer(line), "") << line;
    // The second grant is capped at the largest int instead of wrapping, so taking 7 leaves
    // 2147483640.
    EXPECT_EQ(profile.CurrentDiamond(), 2147483640);
    EXPECT_EQ(profile.Level(), 2);
    const ABTestManager& options = ABTestManager::Instance();
    // Choices out of range are pulled to the nearest end: 5 becomes 1, -3 becomes 0 and 9 becomes
    // 2.
    EXPECT_EQ(std::tie(options.InGameAchievementOption, options.SongConfigOption, options.LevelConfigOption),
              std::tuple(1, 0, 2));
    EXPECT_EQ(AchievementHelper::Instance().GetPropertyValue("watchVideoAds"), 2);

    Answer("ab");
    EXPECT_TRUE(game.Logged("Level Config: ") && game.Logged("In game achievement: "));

    Answer("ua daily_songs");
    EXPECT_THAT(AchievementHelper::Instance().GetUnlockedAchievements(), testing::Contains("daily_songs"));

    // The number is echoed as typed, while the session keeps only on or off.
    EXPECT_EQ(Answer("auto 7"), "Is AutoPlay:7");
    EXPECT_TRUE(GameManager::Instance().SessionData().autoplay);
    EXPECT_EQ(Answer("notauto"), "Is AutoPlay:0");
    EXPECT_FALSE(GameManager::Instance().SessionData().autoplay);

    EXPECT_EQ(Answer("quality -4"), "Quality now set to: Fastest (0)");
    game.Step();
    EXPECT_EQ(App().display.Resolution().width, 270);
    EXPECT_EQ(Answer("quality 99"), "Quality now set to: Fantastic (5)");
}

TEST(GMCommand, SteersTheRunningSong) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    EXPECT_EQ(Answer("pausegame 1"), "Pausing game");
    OpenSong(game, "twinkle_pt");
    TestPlayer player(game);
    player.Start();
    Answer("auto");
    game.Wait(4);
    const Gameplay& session = *Gameplay::Instance();
    // Remembered now because resuming is not immediate: after "pausegame 0" the stage has to come
    // back to this one within the limit given there.
    const GameState playing = session.CurrentGameStage();
    EXPECT_GT(Counter::GetQuantity(Counter::KeyScore), 3);

    Answer("pausegame 1");
    EXPECT_EQ(session.CurrentGameStage(), GameState::Paused);
    EXPECT_EQ(Answer("pausegame 0"), "Continuing game");
    EXPECT_TRUE(player.PlayUntil([&] { return session.CurrentGameStage() == playing; }, 5));

    GMCommands::Run("set gamespeed 2.5");
    EXPECT_EQ(session.GetCurrentSpeed(), 2.5f);
    // Nothing is asserted about the resulting speed; the game only has to get through half a
    // second after each request.
    for (const char* absurd : {"0", "-3", "3e38"}) {
        GMCommands::Run(std::string("set gamespeed ") + absurd);
        game.Wait(0.5);
    }
}

TEST(GMCommand, CallsTheBackendAndLogsItsReplies) {
    LoopbackServer server;
    // No other function has a reply prepared, so the upload is expected to end in "false" and the
    // report in "null".
    server.Serve("/parse/functions/GetTimeServer", R"({"result":{"now":12}})");
    TestGame game;
    game.settings["PARSE_SERVER_URL"] = server.Url("/parse/");
    // uploadmiditest sends these four bytes as Base64, which is the "TVRoZA==" looked for in the
    // requests.
    game.dataFolder.Write("Composer.mid", "MThd");
    game.LaunchAndStayOnSplash();
    for (const char* line : {"testparse", "uploadmiditest", "usercoverreport abc"})
        EXPECT_EQ(Answer(line), "");

    EXPECT_TRUE(game.WaitForOutside([&] {
        return game.Logged(R"(XXX: {"now":12})") && game.Logged("UploadUserContent finish: false") &&
               game.Logged("UserCoverReport finish:null");
    }));
    std::string sent;
    // Joining the bodies keeps the check independent of the order in which the requests arrive.
    for (const auto& request : server.Requests()) sent += request.body;
    EXPECT_THAT(sent, testing::AllOf(HasSubstr("TVRoZA=="), HasSubstr("userId_901283"), HasSubstr("abc")));
}

TEST(GMCommand, PublishesRatesAndSignsOutOnTheRealBackend) {
    const LocalServer server({"backend"});
    OnlineGame game;
    game.settings = server.settings;
    game.Start();
    std::string lastLine;
    // Declared after lastLine, so it is destroyed first and the connection tied to it cannot write
    // to a dead string.
    const Owner listener;
    App().onLog.Connect(listener, [&](const LogLine& line) {
        if (line.text.find(" finish:") != std::string::npos || line.text.starts_with("XXX: "))
            lastLine = line.text;
    });
    // Answers with what follows the label in the reply's line.
    const auto reply = [&](const std::string& command, const std::string& label) {
        // Without this, a repeated command such as the second usercoverlike would be satisfied by
        // the earlier reply.
        lastLine.clear();
        EXPECT_EQ(Answer(command), "") << command;
        EXPECT_TRUE(game.WaitForOutside([&] { return lastLine.starts_with(label); })) << command;
        return Json::Parse(lastLine.substr(label.size())).value();
    };
    EXPECT_FALSE(reply("testparse", "XXX: ").IsNull());
    // The bytes spell "MThd" in ASCII, which getcoverdata returns as Base64.
    EXPECT_EQ(reply("uploadusercontent (77 84 104 100)", "UploadUserContent finish: ").Dump(), "true");
    const Json found = reply("getlistcoverdatabyname \"test song\"", "GetListCoverDataByName finish: ");
    const std::string id = found["data"][0]["song_id"].AsString();
    EXPECT_EQ(reply("getcoverdata " + id, "GetCoverData finish: ")["data"]["data"].AsString(), "TVRoZA==");

    // Two likes and one unlike from the same game are all accepted, which gives the "2:1" checked
    // in the ranking.
    const std::pair<std::string, std::string> votes[] = {{"usercoverlike ", "UserCoverLike finish: "},
                                                         {"usercoverlike ", "UserCoverLike finish: "},
                                                         {"usercoverunlike ", "UserCoverUnLike finish: "},
                                                         {"usercoverreport ", "UserCoverReport finish:"}};
    for (const auto& [command, label] : votes)
        EXPECT_EQ(reply(command + id, label)["result_code"].Dump(), "1");
    game.dataFolder.Write("Composer.mid", "MThd");
    // Gives the ranking a second entry, which has no votes and so is expected after the one voted
    // on.
    EXPECT_EQ(reply("uploadmiditest", "UploadUserContent finish: ").Dump(), "true");
    const Json ranked = reply("getlistcoverdatabyranking", "GetListCoverDataByRanking finish: ")["data"];
    EXPECT_EQ(ranked[0]["up_vote"].Dump() + ":" + ranked[0]["down_vote"].Dump(), "2:1");
    EXPECT_EQ(ranked[1]["song"].AsString(), "Test Song1");

    game.LogIn();
    ASSERT_TRUE(ParseClient::Instance().CurrentUser());
    EXPECT_EQ(Answer("unsync"), "");
    EXPECT_FALSE(ParseClient::Instance().CurrentUser());

    OnlineGame second;
    second.settings = server.settings;
    second.Start();
    second.LogIn("Ben Baritone");
    ASSERT_TRUE(ParseClient::Instance().CurrentUser());
    EXPECT_EQ(GMCommands::Run("logout parse"), "");
    // Unlike "unsync", this sign-out is given time to finish before the user is checked.
    second.Settle();
    EXPECT_FALSE(ParseClient::Instance().CurrentUser());
}

TEST(GMCommand, ReachTheBackendFromTheProtocolHarnessToo) {
    const LocalServer server({"backend"});
    OnlineGame harness;
    harness.settings = server.settings;
    harness.options.protocolHarness = true;
    harness.Launch();
    std::string serverTime;
    const Owner listener;
    App().onLog.Connect(listener, [&](const LogLine& line) {
        if (line.text.starts_with("XXX: ")) serverTime = line.text;
    });
    EXPECT_EQ(Answer("testparse"), "");
    EXPECT_TRUE(harness.WaitForOutside([&] { return !serverTime.empty(); }));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
