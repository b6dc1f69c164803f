/*
 * Checks small widgets one at a time by counting their visible children and by looking at them
 * shortly before and after a timed change. Each test builds its nodes on a Sandbox canvas, and
 * time moves only through the waits, so the moments of a fade or a scroll are known. The screen
 * ratio test makes a new Sandbox for each window size.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/draw/Display.h"
#include "kit/AutoScroll.h"
#include "kit/LoadingImagesBar.h"
#include "kit/RecordView.h"
#include "kit/RewardDetailView.h"
#include "kit/ScreenRatio.h"
#include "kit/TextArea.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

// Counts direct children by their own flag, so a hidden parent makes no difference to the result.
auto ShownChildren(const Node& node) {
    return std::ranges::count_if(node.Children(), [](const auto& child) { return child->IsActiveSelf(); });
}

TEST(SmallWidgets, ARecordViewShowsItsMarkersAndStaysUntilItHasFaded) {
    Sandbox box;
    auto& view = box.Canvas().Add<RecordView>(Place::Centre({0, 100}), "star", 100);
    view.ShowNumRecord(2);
    // Two children are shown after this call, so the number passed is not simply how many to show.
    view.ShowNumRecord(4);
    EXPECT_EQ(ShownChildren(view), 2);

    // The view stays active while it fades: 0.2 seconds into a fade of 0.3 it is still there, at
    // 0.4 it is gone.
    view.SetVisible(false, 0.3f);
    box.Wait(0.2);
    EXPECT_TRUE(view.IsActive());
    box.Wait(0.2);
    EXPECT_FALSE(view.IsActive());

    view.SetVisible(false, 0.3f);
    // Showing must cancel the fade just begun. Otherwise the view would go inactive 0.3 seconds
    // later, within the wait below.
    view.SetVisible(true, 0);
    box.Wait(0.5);
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(view.alpha, 1);
}

TEST(SmallWidgets, OnlyAWideScreenPullsInAndShrinks) {
    // The expected ratios fit height over width, divided by 16/9 and capped at 1. For 1536 by 2048
    // that is 1.333 / 1.778 = 0.75, which moves the node from 400 to 300, while 1080 by 2160 would
    // give 1.125 and stays at 1.
    const std::pair<PixelSize, float> screens[] = {
        {{1080, 2160}, 1}, {{1440, 2560}, 1}, {{1536, 2048}, .75f}};
    for (const auto& [screen, ratio] : screens) {
        Sandbox box;
        App().display.SetWindowSize(screen);
        auto& node = box.Canvas().Add(Place::Centre({100, 100}, {0, 400}));
        auto& stretch = box.Canvas().Add<SpriteStretch>({}, SpriteStretch::Stretch::Vertical, Vec2{1, 1});
        AutoPosYByScreenRatio(node);
        AutoScaleYByScreen(node, false);
        box.Step();
        EXPECT_EQ(node.place.position.y, 400 * ratio);
        EXPECT_EQ(node.scale, (Vec2{1, ratio}));
        EXPECT_FLOAT_EQ(stretch.scale.y, float(screen.height) / screen.width);
    }
}

TEST(SmallWidgets, BarsNoticesRewardsAndScrollersShowWhatTheyAreGiven) {
    Sandbox box;
    auto& bar = box.Canvas().Add<LoadingImagesBar>(Place::Top({500, 50}), "spark", 10);
    // A quarter of ten images is 2.5, and the half image is not shown.
    bar.SetProgress(0.25f);
    EXPECT_EQ(ShownChildren(bar), 2);

    auto& reward = box.Canvas().Add<RewardDetailView>(Place::Left({0, 60}));
    reward.SetReward("icon_heart", "5");
    EXPECT_EQ(reward.rewardIcon.tint.from, reward.lifeColor);
    // The same view is given a second reward, so the tint has to change with the icon and not stay
    // from the first.
    reward.SetReward("diamond", "5");
    EXPECT_EQ(reward.rewardIcon.tint.from, reward.rubyColor);

    auto& scroller = box.Canvas().Add<AutoScroll>(Place::Bottom({100, 100}), "credits", Axis::Vertical);
    scroller.Content().Add(Place::TopLeft({100, 1000}));
    box.Canvas().Add<TextArea>(Place::Centre({400, 80}), Theme::Body).Show("Hello");
    box.Wait(0.5);
    EXPECT_TRUE(box.ShowsText("Hello"));
    box.Wait(1.5);
    EXPECT_FALSE(box.ShowsText("Hello"));
    // Two seconds have passed in all, so the content has moved at about 3 units a second.
    EXPECT_NEAR(scroller.Offset(), 6, 0.1);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
