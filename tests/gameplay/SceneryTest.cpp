#include "gameplay/PlayStage.h"
#include "gameplay/view/GhostMoveControll.h"
#include "kit/AutoScroll.h"

namespace Tovrenix::Melodrift {
namespace {

using Scenery = PlayStage;

TEST_F(Scenery, TheGhostRestsAndThenFloatsToAnotherSpotFacingItsWay) {
    static constexpr Vec2 Spots[] = {{0.75f, 0.5f}, {0.25f, 0.5f}};
    auto& ghost = box.Canvas().Add<GhostMoveControll>(Place::Centre({100, 100}), Spots);
    box.Wait(4.9);
    EXPECT_EQ(ghost.place.anchor, Spots[0]);

    ASSERT_TRUE(box.WaitUntil([&] { return ghost.place.anchor != Spots[0]; }, 120));
    box.Wait(1.5);
    EXPECT_NEAR(ghost.place.anchor.x, 0.5, 0.02);
    EXPECT_EQ(ghost.Children().front()->scale.x, -1);
    box.Wait(1.6);
    EXPECT_EQ(ghost.place.anchor, Spots[1]);
}

TEST_F(Scenery, OnlyATitleTooLongToReadCreepsPast) {
    MadeUpSong song("nnnn");
    song.level.songData.name = "Hall of the Mountain King";
    Prepare(song);
    box.Wait(2);
    const auto& title = box.Find<AutoScroll>("songTitle");
    EXPECT_EQ(title.Offset(), 0);

    song.level.songData.name = "Variations on a tune that my grandmother used to hum on Sundays.mid";
    Prepare(song);
    box.Wait(2);
    EXPECT_GT(title.Offset(), 100);
    box.Shoot("MainGame-long-title");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
