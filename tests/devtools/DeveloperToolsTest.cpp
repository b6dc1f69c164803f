/*
 * Works the hidden developer tools the way a person would, with presses, taps, drags and typed
 * text, and checks the screen, the console's message groups or the saved preferences. The panel
 * and console tests first enter a press sequence in the settings tab to reveal the buttons. Log
 * rows and command history are tested as plain data, without a game. The protocol harness is
 * reached by a launch option instead.
 */
#include <gmock/gmock.h>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/logging/GMLogger.h"
#include "devtools/console/WatchVar.h"
#include "devtools/harness/TestAPI.h"
#include "devtools/panel/GMTool.h"
#include "engine/draw/Display.h"
#include "online/messages/Pushes.h"
#include "platform/PlayerPrefs.h"
#include "profile/ProfileHelper.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

struct DeveloperTools : testing::Test {
    void OpenSettings() {
        game.Start();
        EXPECT_FALSE(game.CanPress("cheat0"));
        game.Press("settingsTab");
    }
    void PressHidden(std::string_view buttons) {
        for (const char button : buttons) game.Press(std::string("cheat") + button);
    }
    void Reveal() {
        OpenSettings();
        PressHidden("0112223333");
    }
    void Click(const GuiSurface& surface, const std::string& control) {
        // value() makes the test fail when the control is not drawn, instead of tapping a stray
        // point.
        game.Tap(surface.Locate(control).value());
        game.Step(2);
    }
    void Enter(const std::string& text) {
        // With empty text only the Enter key matters, which submits whatever the field already
        // holds.
        game.Post(TextEvent{text});
        game.Post(KeyEvent{Key::Enter});
        game.Step(4);
    }
    static int Diamonds() { return ProfileHelper::Instance().CurrentDiamond(); }

    HomeGame game;
};

TEST_F(DeveloperTools, OnlyTheWholeSequenceRevealsTheButton) {
    OpenSettings();
    // A 2 breaks the run of 3s here, so the button stays hidden. The next try opens with a stray
    // "01", after which the second 0 begins the full sequence afresh.
    PressHidden("01122233323");
    EXPECT_FALSE(game.IsShown("gm"));
    PressHidden("010112223333");
    EXPECT_TRUE(game.CanPress("gm"));
    PressHidden("3");
    EXPECT_FALSE(game.IsShown("gm"));
}

TEST_F(DeveloperTools, NothingCanBeReachedWithCheatsOff) {
    game.configure = [](GameConfigModel& config) { config.cheatEnabled = false; };
    Reveal();
    EXPECT_FALSE(game.IsShown("gm") || game.IsShown("console"));
}

TEST_F(DeveloperTools, ThreeQuickTapsOpenThePanelWhichRunsCommandsAndFiltersTheLog) {
    Reveal();
    const int before = Diamonds();
    game.Press("gm");
    // Lets the first tap go stale, so the three below have to open the panel on their own.
    game.Wait(0.6);
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_FALSE(game.IsShown("GMPanel"));
        game.Press("gm");
    }
    game.Press("GMPanel/gem");
    EXPECT_EQ(Diamonds(), before + 1000);

    game.Press("GMPanel/command");
    Enter("base64decode ***");
    game.Find<TextInput>("GMPanel/command").SetValue("help quality");
    game.Press("GMPanel/run");
    game.Wait(0.5);
    game.Shoot("GMPanel");

    game.Press("Exception");
    game.Press("traces");
    EXPECT_TRUE(game.ShowsText("<= ConsoleCommands::ExecuteCommand: base64decode ***"));
    EXPECT_FALSE(game.ShowsText("Execute:gem"));
    game.Press("GMPanel/clear");
    EXPECT_FALSE(game.ShowsText("base64decode"));
    game.Back();
    EXPECT_FALSE(game.IsShown("GMPanel"));
    EXPECT_TRUE(game.CanPress("cheat0"));
}

TEST(GMPanelRows, AreTheNewest21AndKeepTheEndOfALongLine) {
    constexpr int Lines = 30;
    std::vector<LogLine> log;
    log.reserve(Lines);
    for (int i = 0; i < Lines; ++i) log.push_back({LogType::Info, std::to_string(i)});
    const std::vector<std::string> rows = LogRows(log, LogInfoFilter::VERBOSE, false);
    ASSERT_EQ(rows.size(), 21u);
    EXPECT_EQ(rows[0], "<color=white>29\n</color>\n" + std::string(25, '-'));

    std::string kept;
    // Each "é" is two bytes in UTF-8, so this is 999 characters but 1998 bytes. The cut takes "cut
    // off" from the front and must not split a character.
    for (int i = 0; i < 999; ++i) kept += "é";
    log.push_back({LogType::Error, "cut off" + kept});
    EXPECT_THAT(LogRows(log, LogInfoFilter::ERROR, false),
                ElementsAre(StartsWith(kept + "\n... (limit show)</color>")));
}

TEST_F(DeveloperTools, TheConsoleRunsAndRecallsLinesAndRestsWhileClosed) {
    Reveal();
    ConsoleWindow& console = ConsoleWindow::Instance();
    const auto lastOf = [&](std::size_t group) {
        return console.Messages().Groups().at(group).messages.back().ToMarkup();
    };
    Framework::GMLogger("Tuner").Warn("out of tune");
    game.Step();
    EXPECT_THAT(lastOf(1), StartsWith(">> [warning]out of tune\n[Tuner] WARN"));
    EXPECT_EQ(console.FramesRun(), 0);

    const int before = Diamonds();
    game.Press("console");
    game.Wait(0.5);
    Click(console, "input_field");
    game.Type("gem 500");
    // Two deletions turn "gem 500" into "gem 5", which Enter("") submits. Key Up recalls that line
    // and typing 0 makes it "gem 50", hence 5 + 50 below.
    game.Post(KeyEvent{Key::Backspace});
    game.Post(KeyEvent{Key::Backspace});
    game.Step(4);
    Enter("");
    game.PressKey(Key::Up);
    Enter("0");
    EXPECT_EQ(Diamonds(), before + 5 + 50);

    for (const char* line : {"?", "help auto", "clear"}) Enter(line);
    EXPECT_EQ(lastOf(0), ">> [command]ERROR: Unknown command \"clear\"[/command]");
    EXPECT_THAT(lastOf(2), testing::HasSubstr("Console Help"));
    Enter("base64decode *");
    // A failed line stays in the field: removing "*" leaves "base64decode ", and the text typed
    // next completes it.
    game.Post(KeyEvent{Key::Backspace});
    Enter("aGk=");
    EXPECT_EQ(lastOf(0), ">> [command]hi[/command]");

    Click(console, "Groups");
    Click(console, "O");
    game.Shoot("ConsoleWindow");
    Click(console, "System");
    Click(console, "Clear");
    EXPECT_TRUE(console.Messages().Groups().empty());

    game.Press("console");
    game.Wait(0.5);
    const int frames = console.FramesRun();
    game.Wait(0.5);
    EXPECT_EQ(console.FramesRun(), frames);
    EXPECT_FALSE(App().input.IsTyping());
}

TEST_F(DeveloperTools, TheConsoleResizesWatchesAndTakesAnyAmountOfText) {
    Reveal();
    ConsoleWindow& console = ConsoleWindow::Instance();
    game.Press("console");
    game.Wait(0.5);
    console.LogMessage(std::string(40000, 'x'), "");
    const float row = console.Locate("O")->y;
    game.Drag({300, 500}, {300, 300});
    EXPECT_NEAR(console.Locate("O")->y, row - 200, 2);

    // Held by pointer so that it can be ended in mid-test; its watch entry has to disappear with
    // it.
    auto combo = std::make_unique<WatchInt>("Combo");
    combo->Value = 12;
    Click(console, "O");
    Click(console, "Watch");
    EXPECT_TRUE(console.Locate("Combo: 12"));
    combo.reset();
    game.Step();
    EXPECT_FALSE(console.Locate("Combo: 12"));

    game.Press("compact");
    game.Wait(0.5);
    game.Shoot("ConsoleWindow-compact");
    EXPECT_LT(console.Locate("O")->y, 60);
}

TEST(ConsoleHistory, KeepsTwentyLinesAndForgetsWhatFollowsARecalledOne) {
    CommandHistory history;
    EXPECT_FALSE(history.Older() || history.Newer());
    // Enters 21 lines, so "0" falls out and "1" is the oldest. Going back further keeps answering
    // "1".
    for (int i = 0; i <= 20; ++i) history.Enter(std::to_string(i));
    EXPECT_EQ(history.Newer(), "20");
    for (int i = 0; i < 30; ++i) history.Older();
    EXPECT_EQ(history.Older(), "1");
    EXPECT_EQ(history.Newer(), "2");
    // The position is at "2" here, so "2" to "20" are dropped and "new" follows "1" directly.
    history.Enter("new");
    EXPECT_EQ(history.Older(), "new");
    EXPECT_EQ(history.Older(), "1");
}

TEST_F(DeveloperTools, TheHarnessKeepsSuccessfulCommandsAndLogsRoomPushes) {
    // The blank line between the two commands is not carried over into the list saved later, and
    // "nope" runs without being saved a second time.
    game.dataFolder.Write("prefs.json", R"({"SAVE_COMMAND":"auto\n\nnope\n"})");
    game.options.protocolHarness = true;
    game.Launch();
    game.Step(2);
    auto& harness = game.Find<TestAPI>();
    Click(harness, "Execute");
    game.PressKey(Key::Down);
    Click(harness, "Down");
    Click(harness, "Down");
    Click(harness, "Execute");
    Click(harness, "Up");
    Click(harness, "Execute");
    EXPECT_EQ(PlayerPrefs::Instance().GetString("SAVE_COMMAND"), "auto\nhelp quality\nauto\nnope\n");
    EXPECT_THAT(harness.Output(), Contains("Execute:nope"));

    // One push carries a message and the next has none, so they are logged as a JSON object and as
    // "null".
    MessageBus::Annouce({MessageBusType::Evt_Room_Error_To_Play, M_S_Room_Error_To_Play()});
    MessageBus::Annouce({MessageBusType::Evt_Room_Chat});
    game.Wait(0.6);
    EXPECT_THAT(harness.Output(),
                testing::AllOf(Contains(StartsWith("OnRoomErrorToPlay:{")), Contains("OnRoomChat:null")));
    EXPECT_EQ(App().display.targetFrameRate, 30);
    game.Shoot("ProtocolHarness");

    // Two buttons read "Clear", so the part after ## tells the log's from the history's.
    Click(harness, "Clear##log");
    EXPECT_TRUE(harness.Output().empty());
    Click(harness, "Clear##history");
    EXPECT_EQ(PlayerPrefs::Instance().GetString("SAVE_COMMAND"), "");
    game.PauseFor(1);
    game.Use().Shutdown();
}

}  // namespace
}  // namespace Tovrenix::Melodrift
