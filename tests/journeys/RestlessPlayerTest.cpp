/*
 * Looks for ways in which an impatient player could get stuck or lose a reward. The first part
 * performs seeded random taps, backs and pauses, then requires that a simple way out leads back to
 * the song list. The trail of actions is printed on failure, and the seed gives the same choices
 * again. The second part interrupts two rewards right after the tap, ends the application and
 * checks what was kept.
 */
#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "profile/ProfileHelper.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

/// Taps twice, presses back and pauses at moments that a seed chooses, often in mid-animation.
class RestlessPlayer : public testing::TestWithParam<int> {
protected:
    // A button counts only if a hit test at its centre finds the button itself, so those covered
    // by a popup are left out. The visitor returns false for every node, which makes the search
    // walk the whole tree.
    std::vector<Node*> ReachableButtons() {
        std::vector<Node*> buttons;
        Stage& stage = game.Use().stage;
        stage.Root().FindIf([&](Node& node) {
            // These two leave the menus, for good or for an editor with ways out of its own.
            const bool leaves = node.name == "exit" || node.name == "composer";
            if (node.IsActive() && !leaves && dynamic_cast<Button*>(&node) &&
                stage.HitTest(node.CanvasBounds().Centre()) == &node)
                buttons.push_back(&node);
            return false;
        });
        return buttons;
    }

    void Fidget() {
        // The upper end is excluded, giving 0 to 9: 0 pauses, 1 and 2 go back, and 3 to 9 tap a
        // button, with a second tap for 3 to 6. Each action joins the trail before it is carried
        // out, so the one that breaks the game is in the message.
        const int choice = chance.Range(0, 10);
        const std::vector<Node*> buttons = ReachableButtons();
        if (choice == 0) {
            trail += " pause";
            game.PauseFor(chance.Between(0.1f, 400));
        } else if (choice <= 2 || buttons.empty()) {
            trail += " back";
            game.Back();
        } else {
            const Node& button = *buttons[chance.Range(0, static_cast<int>(buttons.size()))];
            trail += " " + button.name;
            // The first tap may remove the button, so its name and centre are read beforehand and
            // only the point is used later.
            const Vec2 point = button.CanvasBounds().Centre();
            game.Tap(point);
            game.Step(chance.Range(0, 4));
            // After a few frames something else may lie under the finger. It is looked up again so
            // that the second tap cannot open the composer, which ReachableButtons leaves out.
            const Node* underFinger = game.Use().stage.HitTest(point);
            if (choice <= 6 && underFinger && underFinger->name != "composer") game.Tap(point);
        }
        game.Step(chance.Range(0, 16));
    }

    /// Takes the plain way out of whatever is in front, until the song list answers.
    bool FindsTheSongList() {
        // Thirty tries with 0.7 seconds each allow at least 21 seconds of game time before the
        // screen counts as dead.
        for (int attempt = 0; attempt < 30; ++attempt) {
            game.Wait(0.7);
            if (game.CanPress("tab_main") || game.CanPress("scrollLeft")) return true;
            if (game.CanPress("songsTab")) {
                game.Press("songsTab");
            } else if (game.FrontScene() == GetName(Scenes::MainGame)) {
                // Somewhere in a row is a tile to start with, and after that a wrong lane.
                for (const float y : {1700.f, 1250.f})
                    for (const float x : {135.f, 405.f, 675.f, 945.f}) game.Tap({x, y});
            } else {
                game.Back();
            }
        }
        return false;
    }

    HomeGame game;
    Random chance{static_cast<std::uint64_t>(GetParam())};
    std::string trail;
};

TEST_P(RestlessPlayer, NeverMeetsADeadScreen) {
    game.frameTime = 1.0 / 30;
    game.LaunchToHome();
    for (int round = 0; round < 6; ++round) {
        for (int action = 0; action < 14; ++action) Fidget();
        ASSERT_TRUE(FindsTheSongList()) << "stuck on " << game.FrontScene() << " after" << trail;
        game.Wait(0.5);
        // Something may have come to the front during the wait. The bars are only demanded on the
        // home screen, so such a round goes on to the next.
        if (game.FrontScene() != GetName(Scenes::HomeUI)) continue;
        ASSERT_TRUE(game.CanPress("lives") && game.CanPress("songsTab")) << "no bars after" << trail;
    }
}

// The end of the range is excluded, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RestlessPlayer, testing::Range(1, 5));

TEST(InterruptedRewards, ArePaidOnceAndKept) {
    const std::pair<const char*, std::function<void(HomeGame&, Vec2)>> interruptions[] = {
        {"second tap", [](HomeGame& game, Vec2 button) { game.Tap(button); }},
        {"pause", [](HomeGame& game, Vec2) { game.PauseFor(30); }},
        {"back", [](HomeGame& game, Vec2) { game.Back(); }}};
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        HomeGame game;
        game.frameTime = 1.0 / 30;
        const auto pressAndInterrupt = [&, interrupt = interrupt](const char* control) {
            // Lets the screen come to rest, so that the centre read next is where the button
            // stays.
            game.Wait(0.7);
            const Vec2 button = game.Find<Button>(control).CanvasBounds().Centre();
            game.Tap(button);
            interrupt(game, button);
        };
        game.LaunchToHome();
        // The claim must pay its 10 diamonds exactly once: a second tap must not make it 20, and a
        // pause or back must not lose it.
        const int diamonds = ProfileHelper::Instance().CurrentDiamond() + 10;
        const int lives = ProfileHelper::Instance().CurrentLife();

        pressAndInterrupt("claim");
        game.Wait(0.7);
        game.Open(Scenes::LivesPopup);
        pressAndInterrupt("video/buy");
        game.WatchVideo();

        // The system ends the game while it is in the background.
        game.Use().SetPaused(true);
        game.NewApplication();
        game.LaunchToHome();
        EXPECT_TRUE(game.SettlesOn(Scenes::HomeUI));
        EXPECT_EQ(ProfileHelper::Instance().CurrentDiamond(), diamonds);
        // The name is a plain character pointer, so it is wrapped in a string to compare the text
        // and not the address.
        EXPECT_EQ(ProfileHelper::Instance().CurrentLife(), lives + (name == std::string("back") ? 0 : 2))
            << "back ends a video before it has earned anything";
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
