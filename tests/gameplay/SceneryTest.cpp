/*
 * Checks the moving and fading parts around the play field: a drifting ghost and the song title in
 * its window. The fixture's box supplies time and the canvas, and the fade is judged from the
 * vertices of a drawn frame, not from a picture.
 */
#include "engine/draw/DrawList.h"
#include "engine/text/Label.h"
#include "engine/text/TextBlock.h"
#include "gameplay/PlayStage.h"
#include "gameplay/view/GhostMoveControll.h"
#include "kit/AutoScroll.h"

namespace Tovrenix::Melodrift {
namespace {

using Scenery = PlayStage;

// The flight takes about three seconds: halfway through, x is midway between 0.75 and 0.25, and
// 3.1 seconds after leaving the ghost is exactly on the second spot. Its picture is mirrored
// because it flies left.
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
    // The reference is used again after the second Prepare, so preparing a song must reuse the
    // title's widget and not replace it.
    const auto& title = box.Find<AutoScroll>("songTitle");
    EXPECT_EQ(title.Offset(), 0);

    song.level.songData.name = "Variations on a tune that my grandmother used to hum on Sundays.mid";
    Prepare(song);
    box.Wait(2);
    EXPECT_GT(title.Offset(), 100);
    box.Shoot("MainGame-long-title");
}

TEST_F(Scenery, ATitleFadesOnlyWhereItsWindowCutsIt) {
    const std::pair<const char*, bool> titles[] = {
        {"Hall of the Mountain King", false},
        {"Variations on a tune that my grandmother used to hum on Sundays.mid", true}};
    for (const auto& [name, cut] : titles) {
        MadeUpSong song("nnnn");
        song.level.songData.name = name;
        Prepare(song);
        box.Wait(2);
        DrawList frame;
        App().Draw(frame);
        auto& window = box.Find<AutoScroll>("songTitle");
        // The image serves only as an identity, to pick the title's batches out of the frame. This
        // works as long as rendering the same text at the same scale yields the image that was
        // drawn.
        const Image* words = window.Find<Label>()->Block().Render(frame.CanvasScale()).image.get();
        const float left = window.CanvasBounds().origin.x * frame.CanvasScale();
        const float right = window.CanvasBounds().End().x * frame.CanvasScale();

        int atEdges = 0, seen = 0, opaque = 0;
        for (std::size_t batch = 0; batch < frame.Batches().size(); ++batch) {
            if (frame.Batches()[batch].image != words) continue;
            for (const DrawList::Vertex& corner : frame.VerticesOf(batch)) {
                // Vertices are in pixels, so the window's edges were scaled too, and half a pixel
                // is allowed for rounding.
                const bool beyond = corner.position.x <= left + 0.5f || corner.position.x >= right - 0.5f;
                atEdges += beyond && corner.color.a > 0;
                opaque += corner.color.a == 255;
                ++seen;
            }
        }
        // Without this check a title that was not drawn at all would pass the next one.
        ASSERT_GT(seen, 0) << name;
        EXPECT_EQ(atEdges, 0) << name;
        // A title that fits is opaque at every vertex; one that is cut must have some faded ones,
        // yet not be faded throughout.
        EXPECT_EQ(opaque == seen, !cut) << name;
        EXPECT_GT(opaque, 0) << name;
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
