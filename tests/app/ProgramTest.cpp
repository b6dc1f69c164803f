/*
 * Starts the built game as a child process and judges it from outside, by its exit code, its
 * output and the state of its folder. The fixture gives each test a temporary folder and a command
 * line that keeps the game's data there, so several runs within one test share their saved data.
 * Tests that need a live game wait for a phrase in its output before they signal or measure it.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"
#include "support/VirtualDesktop.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// The second entry is also used by its index, where a test varies the video driver alone, so the
// order matters.
const Words Headless{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=none"};
constexpr std::string_view Running = "setting effect";

struct Program : testing::Test {
    TempFolder folder;

    // Flags that bring their own --data-dir suppress the default one, so that the program is not
    // given two.
    Words Command(const Words& flags = {}) const {
        Words command{Paths::Build() + "/melodrift"};
        if (std::ranges::count(flags, "--data-dir") == 0)
            command.insert(command.end(), {"--data-dir", folder / "data"});
        command.insert(command.end(), flags.begin(), flags.end());
        return command;
    }
};

double ProcessorSeconds(const ChildProcess& process) {
    // Counted from 1, fields 14 and 15 of the stat line are user and system time in clock ticks,
    // hence the indexes 13 and 14. At 100 ticks a second, 150 and 50 ticks make 2 seconds.
    // Splitting at spaces relies on a process name without spaces, since the name is the second
    // field.
    const Words fields = Strings::Split(*Files::Read("/proc/" + std::to_string(process.Id()) + "/stat"), ' ');
    return (*Strings::ParseDouble(fields.at(13)) + *Strings::ParseDouble(fields.at(14))) /
           sysconf(_SC_CLK_TCK);
}

TEST_F(Program, AnswersHelpAndVersion) {
    for (const auto& [flag, answer] :
         {std::pair{"--help", "--data-dir DIR"}, {"--version", "Melodrift 1."}}) {
        ChildProcess game(Command({flag}), Headless);
        EXPECT_EQ(game.Wait(), 0);
        EXPECT_THAT(game.Output(), HasSubstr(answer));
    }
}

TEST_F(Program, RefusesABadStartWithOneLine) {
    // The third case asks for a data folder beneath a plain file, where no folder can be made.
    const std::pair<Words, std::string> cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"--size", "540"}, "WxH"},
        {{"--data-dir", folder.Write("file", "") + "/inside"}, "cannot write to the data folder"},
        {{"--settings", folder / "absent.json"}, "cannot be read"},
        {{"--settings", folder.Write("torn.json", "{")}, "not a JSON object"},
        {{"--settings", folder.Write("typo.json", R"({"nonsense": ""})")}, "no setting \"nonsense\""}};
    for (const auto& [flags, complaint] : cases) {
        ChildProcess game(Command(flags), Headless);
        EXPECT_EQ(game.Wait(), 2);
        EXPECT_THAT(game.Output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

TEST_F(Program, StopsWithOneLineRatherThanPlayOnAProfileThatItCannotRead) {
    // A folder in its place opens, and then fails to read.
    const std::string profile = folder / "data/userdata";
    ASSERT_TRUE(Files::MakeFolders(profile));
    ChildProcess game(Command(), Headless);
    EXPECT_EQ(game.Wait(), 2);
    // Earlier output is allowed here, but the complaint has to be the last line and stand on a
    // line of its own.
    EXPECT_TRUE(game.Output().ends_with("\nmelodrift: cannot read the saved profile " + profile +
                                        ": Is a directory\n"))
        << game.Output();
    // The unreadable entry must stay as it was, neither replaced nor moved aside under another
    // name.
    EXPECT_TRUE(std::filesystem::is_directory(profile));
    EXPECT_FALSE(Files::Exists(profile + ".damaged"));
}

TEST_F(Program, RunsWithoutAScreenHoldsItsFolderAndEndsCleanlyOnASignal) {
    for (const auto& [driver, signal] : {std::pair{"dummy", SIGINT}, {"offscreen", SIGTERM}}) {
        ChildProcess game(Command({"--size", "270x480"}),
                          {"SDL_VIDEODRIVER=" + std::string(driver), Headless[1]});
        ASSERT_TRUE(game.WaitForOutput(Running)) << game.Output();

        // Uses the same data folder while the first game still runs, so it must be turned away.
        ChildProcess second(Command(), Headless);
        EXPECT_EQ(second.Wait(), 2);
        EXPECT_THAT(second.Output(), HasSubstr("another game is using the data folder"));

        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        // Deleted on each pass, so that the next driver's run does not start with the preferences
        // of the last one.
        EXPECT_TRUE(Files::Remove(folder / "data/prefs.json"));
    }
}

TEST_F(Program, IdlesWhileItsWindowIsPutAway) {
    const VirtualDesktop desktop;
    ChildProcess game(Command({"--size", "270x480"}), desktop.Environment());
    ASSERT_TRUE(game.WaitForOutput(Running)) << game.Output();
    // Each --sync makes xdotool wait, first for the window to appear and then for it to be gone,
    // so the measuring starts with the window hidden.
    desktop.Xdotool("search --sync --onlyvisible --name ^Melodrift$ windowunmap --sync");

    // Start-up may still be winding down, so it has a few tries.
    EXPECT_TRUE(PollUntil(
        [&] {
            constexpr int Seconds = 2;
            const double before = ProcessorSeconds(game);
            sleep(Seconds);
            // Allows 2% of one processor: less than 0.04 seconds of work in 2 seconds.
            return ProcessorSeconds(game) - before < 0.02 * Seconds;
        },
        20));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

}  // namespace
}  // namespace Tovrenix::Melodrift
