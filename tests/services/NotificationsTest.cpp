/*
 * Checks the reminders that call a player back: which ones are planned, when they fall due, and
 * what opening one brings. Leaving the game, by a pause or a shutdown, writes the week to
 * notifications.json, and coming back clears it; the tests read that file for the schedule.
 * Relaunch imitates a start from a notification by its id. The last test deals with pn.db, an
 * older store that is counted up and cancelled when the app resumes.
 */
#include <gmock/gmock.h>

#include "core/Utils.h"
#include "core/data/GameManager.h"
#include "core/files/FileSystem.h"
#include "engine/base/Files.h"
#include "platform/PlayerPrefs.h"
#include "platform/notifications/NotificationBase.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileHelper.h"
#include "services/notifications/ComebackMessages.h"
#include "services/notifications/NotificationManager.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Notifications : testing::Test {
    // The test group is stored before the first launch, so that the week is known beforehand:
    // group 0 begins with a song message, group 1 with a reward.
    Notifications() { game.dataFolder.Write("prefs.json", R"({"Push_ABTest":0})"); }

    Json Schedule() const {
        // A file that does not exist yet reads as an empty schedule, while one that cannot be
        // parsed fails the test.
        return Json::Parse(Files::Read(game.dataFolder / "notifications.json").value_or("[]")).value();
    }
    std::vector<int> ScheduledIds() const {
        std::vector<int> ids;
        // Held in a variable so that it outlives the loop over its items.
        const Json schedule = Schedule();
        for (const Json& entry : schedule.Items())
            ids.push_back(entry["notification"]["notification_id"].AsInt());
        return ids;
    }
    void Relaunch(std::optional<int> openedFrom) {
        // The option has to be set before the new application is made, which starts from it. An
        // empty value stands for an ordinary launch.
        game.options.openNotification = openedFrom;
        game.NewApplication();
        game.LaunchAndStayOnSplash();
    }

    TestGame game;
};

TEST(ComebackMessages, AlternateByTestGroupAndAreDueAtSixInTheEvening) {
    const auto ids = [](int group, bool hasFreeSong) {
        std::vector<int> week;
        for (const auto& message : ComebackMessages::Week(group, hasFreeSong, {}))
            week.push_back(message.notification_id);
        return week;
    };
    // The last digit is the day, and the hundreds tell the kind: 3 for a reward, 1 or 2 for a song
    // message with or without a free song. A negative group gets no messages.
    EXPECT_THAT(ids(0, false), ElementsAre(201, 302, 203, 304, 205, 306));
    EXPECT_THAT(ids(1, true), ElementsAre(301, 102, 303, 104, 305, 106));
    EXPECT_THAT(ids(-1, true), IsEmpty());
    // From 19:30 to 18:00 the next day is 22.5 hours, or 81000 seconds; the 45 seconds are left
    // out of the sum.
    EXPECT_EQ(ComebackMessages::Week(0, true, DateTime::From({2025, 3, 14, 19, 30, 45}))[0].after_second,
              81000);
    // One minute before six the first message still waits for the next day: 86400 + 60 = 86460.
    EXPECT_EQ(ComebackMessages::Week(0, true, DateTime::From({2025, 3, 14, 17, 59, 0}))[0].after_second,
              86460);
}

TEST_F(Notifications, TheFirstPauseSchedulesTheWeekAndComingBackCancelsIt) {
    game.LaunchAndStayOnSplash();
    // The catalogue gives every song a price when it starts.
    GameManager::Instance().StoreData().listNormalSongs.front()->pricePrimary = 0;
    game.Use().SetPaused(true);
    // The free song made above turns the 201, 203 and 205 of this group into 101, 103 and 105. The
    // assertion also guards the access to the sixth entry below.
    ASSERT_THAT(ScheduledIds(), ElementsAre(101, 302, 103, 304, 105, 306));
    const Json last = Schedule()[5];
    // The file keeps seconds while the clock takes milliseconds. The first 16 characters leave the
    // seconds out.
    EXPECT_EQ(App().clock.ToLocal({last["due"].AsInt64() * 1000}).ToText().substr(0, 16), "2025-03-20 18:00");
    EXPECT_EQ(last["notification"]["title"].AsString(), "👆Tap here to get 100 diamond 💎💎💎");
    EXPECT_EQ(last["notification"]["extra_info"].AsString(), R"({"type":2,"diamond":100})");

    game.Use().SetPaused(false);
    game.Step();
    EXPECT_THAT(ScheduledIds(), IsEmpty());

    game.Use().Shutdown();
    EXPECT_EQ(ScheduledIds().size(), 6u);
    Relaunch({});
    EXPECT_THAT(ScheduledIds(), IsEmpty());
}

TEST_F(Notifications, AnOpenedRewardIsPaidOnceAndByItsIdAlone) {
    game.LaunchAndStayOnSplash();
    const int before = ProfileHelper::Instance().CurrentDiamond();
    game.Use().Shutdown();
    Relaunch(304);
    EXPECT_EQ(ProfileHelper::Instance().CurrentDiamond(), before + 50);
    // The payment is remembered across launches, so opening the same notification again adds
    // nothing.
    Relaunch(304);
    EXPECT_EQ(ProfileHelper::Instance().CurrentDiamond(), before + 50);

    // The amounts in these texts are ignored. Id 301 pays its own 20, id 307 is unknown and pays
    // nothing, and the last text cannot be read, so the total is 50 + 20.
    for (const char* forged :
         {R"({"notification_id":301,"type":7,"extra_info":"{\"type\":2,\"diamond\":9999}"})",
          R"({"notification_id":307,"type":7,"extra_info":"{\"type\":2,\"diamond\":9999}"})",
          "{not even JSON"})
        Push::NotificationBase::Instance().onOpenFromNotification.Emit(forged);
    EXPECT_EQ(ProfileHelper::Instance().CurrentDiamond(), before + 50 + 20);
}

TEST_F(Notifications, AnOldFreeSongNotificationStartsTheFreeSongOncePerRun) {
    Relaunch(PN::FREE_SONG_PN_ID);
    EXPECT_TRUE(NotificationManager::Instance().OnAppResume());
    // The first call uses up the opened notification, so the second finds nothing to do and the
    // click is counted once.
    EXPECT_FALSE(NotificationManager::Instance().OnAppResume());
    EXPECT_TRUE(DailyRewardManager::Instance().FreeSongLimitedTime());
    EXPECT_EQ(PlayerPrefs::Instance().GetInt("Free Song Notification Clicked"), 1);
    game.WaitFor(Scenes::DailyFreeSongPopup);
}

TEST_F(Notifications, OldEntriesAreCancelledAndCountedAndADamagedFileStartsAnew) {
    constexpr int Day = 86400;
    const int now = Utils::SecondsSinceEpoch();
    FileSystem::Save(PNDB{.pns = {{2, 0, now - 5 * Day, 1, true},
                                  {3, 0, now - 7 * Day, 1, true},
                                  {3, 0, now - 7 * Day, 0, true},
                                  {1, now - 1, 0, 0, true},
                                  {4, now, 0, 0, true}}},
                     "pn.db");
    EXPECT_FALSE(NotificationManager::Instance().OnAppResume());
    const PNDB counted = FileSystem::Load<PNDB>("pn.db").value();
    std::vector<int> counts;
    counts.reserve(counted.pns.size());
    // An entry that is still scheduled shows as -1, so the plain counts below also prove that each
    // one was cancelled.
    for (const PN& pn : counted.pns) counts.push_back(pn.scheduled ? -1 : pn.count);
    EXPECT_THAT(counts, ElementsAre(3, 5, 3, 1, 0));
    EXPECT_EQ(counted.timeCreatedSSE, now);

    // A store without entries and one cut off after 50 characters are both replaced by a new one
    // with four entries.
    for (const std::string& damaged : {PNDB().Serialize(), counted.Serialize().substr(0, 50)}) {
        game.dataFolder.Write("pn.db", damaged);
        // A manager of its own is used, since the singleton has already read the earlier file.
        NotificationManager().OnAppResume();
        EXPECT_EQ(FileSystem::Load<PNDB>("pn.db").value().pns.size(), 4u);
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
