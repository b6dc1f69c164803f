/*
 * Follows log lines from GMLogger to the in-game console and the game's own log. The fixture
 * collects what the console announces, and its Messages method runs a frame before returning the
 * texts, since lines from other threads arrive in a frame. The tests cover the wording of a line,
 * patterns that can't be filled in, switched-off levels and threads. The marking of call stacks is
 * tested directly on strings.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/logging/CallStack.h"
#include "core/logging/GMLogger.h"
#include "core/logging/LoggerConfig.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using namespace Framework;
using testing::ElementsAre;

struct Logging : testing::Test, Owner {
    Logging() {
        LogDispatcher::Instance().Console().onLine.Connect(
            *this, [this](const LogEntry& line) { lines.push_back(line); });
    }
    // Returns the messages since the test began and not just the new ones.
    std::vector<std::string> Messages() {
        box.Step();
        std::vector<std::string> messages;
        messages.reserve(lines.size());
        for (const LogEntry& line : lines) messages.push_back(line.message);
        return messages;
    }

    Sandbox box;
    std::vector<LogEntry> lines;
};

// Creates its logger without a name, so the sender has to come from the calling class. The test
// expects "Tuner" and "Report" literally, so renaming either breaks it.
struct Tuner {
    static void Report() { GMLogger().Info("pitch", "440"); }
};

TEST_F(Logging, PrefixesSenderLevelAndTheTwelveHourTime) {
    box.host.SetUtc(DateTime::From({2025, 3, 14, 13, 5, 0}));
    GMLogger("Framework.GMCommand").Warn("low");
    // Switched on between the two calls; the call stack is checked on the second line.
    LogDispatcher::Instance().Configure([](LogSettings& settings) { settings.stackTrace = true; });
    Tuner::Report();
    box.Step();

    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].ToText(), "low\n[Framework.GMCommand] WARN, 14/03/25 03:05 ");
    EXPECT_EQ(lines[0].sender, "[Framework.GMCommand] ");
    EXPECT_EQ(lines[1].ToText(), "pitch:440\n[Tuner] INFO, 14/03/25 03:05 ");
    EXPECT_THAT(lines[1].callStack, testing::StartsWith("$@Tuner:Report (at "));
}

TEST_F(Logging, WritesATextThatIsNoPatternUnchanged) {
    const GMLogger logger("Test");
    logger.Info("{\"a\":1}");
    // Without arguments the text is no pattern, so doubled braces stay doubled. With arguments,
    // places are filled by index, and a pattern with an unclosed brace is written as it stands.
    logger.InfoFormat("{{kept}}");
    logger.InfoFormat("{1} {0}", 1, "two");
    logger.ErrorFormat("{0} {5", 1);
    logger.Info(nullptr);
    EXPECT_THAT(Messages(), ElementsAre("{\"a\":1}", "{{kept}}", "two 1", "{0} {5", ""));
}

TEST_F(Logging, TheScenesSwitchesSilenceLevelsButNotExceptions) {
    box.Canvas().Add<LoggerConfig>({}).logTypes.errorEnabled = false;
    // The frame lets the switches of the newly added component take effect before anything is
    // logged.
    box.Step();
    const GMLogger logger("Test");
    logger.Error("silenced");
    logger.Debug("console only");
    // Gets through although errors are switched off, and reaches both the console and the game's
    // log. The debug line is expected on the console alone.
    logger.Exception("saving", std::runtime_error("disk full"));

    EXPECT_THAT(Messages(), ElementsAre("console only", "saving\nstd::runtime_error: disk full\n"));
    EXPECT_FALSE(box.Logged("silenced") || box.Logged("console only"));
    EXPECT_TRUE(box.Logged("disk full"));
}

TEST_F(Logging, LinesOfOtherThreadsReachTheConsoleInAFrame) {
    const GMLogger logger("Test");
    std::thread([&] { logger.Fatal("from afar"); }).join();
    // The thread has ended by now, yet nothing has been delivered: the line waits for the frame
    // that Messages runs.
    EXPECT_TRUE(lines.empty());
    EXPECT_THAT(Messages(), ElementsAre("from afar"));
    EXPECT_TRUE(box.Logged("from afar")) << "in the game's own log too";
}

TEST(CallStack, MarksFramesAndDropsWhatFollowsTheLast) {
    const std::string first = "  at Song.Load (System.String[] path) [0x0001a] in C:\\src\\Song.cs:12 \n";
    const std::string second = "Game:Update() (at src/Game.cpp:7)\n";
    // Each frame gets "$@" and the text before the first frame "$"; "tail" is dropped because no
    // frame follows it.
    EXPECT_EQ(FormatCallstack("boom!\n" + first + second + "tail"), "$boom!\n$@" + first + "$@" + second);
    EXPECT_EQ(BreakMessageAndFormatCallstack("boom!\n" + second).message, "boom!\n");

    // A long text without any frame comes back whole and without marks.
    const std::string digits(2000, '7');
    EXPECT_EQ(FormatCallstack(digits), digits);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
