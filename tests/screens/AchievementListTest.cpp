/*
 * Plays through the list of achievements in a launched game: progress is logged, the list is
 * opened, and labels, claims and rewards are checked. The constructor stops at the splash screen,
 * so a test can log progress or replace the tables before it calls Open.
 */
#include <gtest/gtest.h>

#include "profile/ProfileHelper.h"
#include "screens/achievements/AchievementListView.h"
#include "support/HomeGame.h"

namespace Tovrenix::Melodrift {
namespace {

class AchievementList : public testing::Test, public HomeGame {
protected:
    AchievementList() { LaunchAndStayOnSplash(); }
    // This Open hides the one of the base class, which therefore has to be named in full.
    void Open() { HomeGame::Open(Scenes::AchievementListUI); }
    std::string ProgressOf(const std::string& id) {
        return Find<Label>(id + "/progress").GetText().Resolve();
    }
};

TEST_F(AchievementList, ShowsProgressAndPaysAClaimOnceAndForGood) {
    AchievementHelper::Instance().LogAchievement("songFinish");
    AchievementHelper::Instance().LogAchievement("totalNoteHit", 750);
    AchievementHelper::Instance().LogAchievement("numTimeReplay", 2);
    AchievementHelper::Instance().LogAchievement("turn3Stars", 2);
    Open();
    EXPECT_EQ(ProgressOf("daily_songs"), "33.33%");
    EXPECT_EQ(ProgressOf("daily_notes"), "75%");

    // The point is taken before the first tap, so the second one lands there whatever the claim
    // did to the button.
    const Vec2 claim = Find<Node>("daily_replay/claim").CanvasBounds().Centre();
    Tap(claim);
    Tap(claim);
    Wait(1.5);
    ShootAllShapes("AchievementListUI");
    // A new player has 20 lives and the reward adds 2. Paying twice would give 24.
    EXPECT_EQ(ProfileHelper::Instance().CurrentLife(), 22);

    NewApplication();
    LaunchAndStayOnSplash();
    Open();
    EXPECT_EQ(ProfileHelper::Instance().CurrentLife(), 22);
    EXPECT_TRUE(IsShown("daily_replay/completed") && !IsShown("daily_replay/claim"));
    // This reward was earned before the restart but not claimed, so it has to be payable still.
    Press("daily_stars/claim");
    EXPECT_EQ(ProfileHelper::Instance().CurrentDiamond(), 40);
}

TEST_F(AchievementList, OpensOnTheDailyTabAndEveryRowFits) {
    AchievementHelper::Instance().LogAchievement("numTurnPlayed", 14);
    Open();
    Press("quests");
    Back();
    WaitFor(Scenes::SplashScreen);
    Open();
    EXPECT_TRUE(IsShown("dailyList"));
    Press("quests");
    Wait(0.5);
    auto& list = Find<AchievementListView>("questsList");
    // Takes a picture at every fifth row: row 0 gives quests1, row 5 gives quests2.
    for (int row = 0; row < list.Count(); row += 5) {
        list.ScrollToRow(row);
        Step(2);
        Shoot("AchievementListUI-quests" + std::to_string(row / 5 + 1));
    }
}

TEST_F(AchievementList, ARowWithoutARewardShowsItsOwnProgress) {
    // Replaces the tables loaded at launch, so it has to come before Open. Doubled quotes are CSV
    // escapes, and the condition reads [["totalMiss","=",8]] with an empty list of rewards. One
    // miss of 8 is 12.5%.
    AchievementHelper::Instance().InitializeWithCSV(
        "h\n",
        "h\n"
        R"(bare,ok,ok,no_such_icon,"[[""totalMiss"",""="",8]]",[],x,)"
        "\n");
    AchievementHelper::Instance().LogAchievement("totalMiss");
    Open();
    Press("quests");
    auto& list = Find<AchievementListView>("questsList");
    list.ScrollToRow(list.Count());
    Step(2);
    EXPECT_EQ(ProgressOf("bare"), "12.5%");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
