/*
 * Opens the composer, which turns the display to landscape, then goes straight to another scene
 * through SceneManager and expects the display to be upright again.
 */
#include <gtest/gtest.h>

#include "core/scenes/SceneManager.h"
#include "engine/draw/Display.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

TEST(Orientation, IsUprightHoweverTheComposerIsLeft) {
    HomeGame game;
    game.Start();
    game.Press("settingsTab");
    game.Press("composer");
    game.WaitFor(Scenes::Composer);
    EXPECT_EQ(App().display.GetOrientation(), Orientation::Landscape);

    SceneManager::Instance().OpenScene(Scenes::JoinRoom);
    game.WaitFor(Scenes::JoinRoom);
    EXPECT_EQ(App().display.GetOrientation(), Orientation::Portrait);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
