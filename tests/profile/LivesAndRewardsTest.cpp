/*
 * Tests what a player gains over time: lives that grow back, the daily reward, the free song and
 * experience. The fixture runs the profile in a sandbox whose host clock the tests move by hand.
 * Restart shuts the application down in order, while Relaunch drops it as a kill would, and the
 * state found afterwards shows what was stored. The reward tests also make writes fail or end the
 * process in the middle of one, to check that a gift is not paid twice.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "analytics/Attribution.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "engine/base/Files.h"
#include "platform/PlayerPrefs.h"
#include "profile/DailyRewardManager.h"
#include "profile/LevelUpProgress.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "support/ChildProcess.h"
#include "support/LoggedEvents.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

/// The test host's day is 14 March 2025, at noon local time.
class WithProfile : public testing::Test, public Sandbox {
protected:
    WithProfile() { Start(); }
    void Start() {
        Use();
        MessageBus::Instance().Initialize();
        Player().InitializeUserData();
    }
    // An orderly end: Shutdown comes before the new application takes over.
    void Restart() {
        Use().Shutdown();
        NewApplication();
        Start();
    }
    static ProfileHelper& Player() { return ProfileHelper::Instance(); }
};

struct Lives : WithProfile {
    static LivesManager& Manager() { return LivesManager::Instance(); }
};

TEST_F(Lives, ComeBackOnePeriodAtATime) {
    // Set before Initialize, so the manager starts out with the short period.
    GameManager::Instance().configs.secondsPerLife = 3;
    Player().SetCurrentLife(15);
    Manager().Initialize();
    Step(2);
    std::vector<int> ticks;
    MessageBus::Instance().Subscribe(
        MessageBusType::TimeLifeCountDown, Player(),
        [&](const Message& message) { ticks.push_back(*message.DataAs<int>()); });
    Manager().ReduceLife();
    Manager().ReduceLife();
    // Two lives below the full 15, at 3 seconds each.
    EXPECT_EQ(Manager().SecondsUntilFull(), 6);
    Wait(3.2);
    EXPECT_EQ(Manager().CurrentLife(), 14);
    Wait(10);
    EXPECT_EQ(Manager().CurrentLife(), 15);
    // Two periods of three ticks. The 10 second wait is far longer than the second period, so the
    // count has to stop once the lives are full.
    EXPECT_EQ(ticks, (std::vector{2, 1, 0, 2, 1, 0}));
}

TEST_F(Lives, CatchUpWithTheTimeAwayExactlyOnce) {
    // A life takes 300 seconds here. After 1000 seconds 3 lives are back and 100 seconds of the
    // next period are used, which leaves 200. The gain stops at 15, but 16 lives are not cut down.
    // A start 500 seconds in the future counts as a period that begins now.
    const struct {
        int lives, secondsAway, expectedLives, secondsLeft;
    } cases[] = {
        {10, 1000, 13, 200}, {14, 1500, 15, 0}, {16, 1500, 16, 0}, {10, 299, 10, 1}, {10, -500, 10, 300}};
    for (const auto& row : cases) {
        Restart();
        Player().SetCurrentLife(row.lives);
        Player().SetLastLifeCountdownUnixTimeStamp(host.UtcNow().SecondsSince({}) - row.secondsAway);
        Manager().Initialize();
        PauseFor(0);
        // No time passes before the second Initialize, so it must find the same numbers; a start
        // that was not moved on would pay the same lives again.
        Restart();
        Manager().Initialize();
        EXPECT_EQ(std::pair(Manager().CurrentLife(), Manager().SecondsRemaining()),
                  std::pair(row.expectedLives, row.secondsLeft));
    }
    // The last row left 10 lives and a whole period, so 650 seconds bring two more.
    PauseFor(650);
    EXPECT_EQ(Manager().CurrentLife(), 12);
}

TEST_F(Lives, FullLivesLeaveTheStoredStartAndTheSaveAlone) {
    for (const int lives : {15, 16}) {
        Restart();
        Player().SetCurrentLife(lives);
        // The odd half second would show even a rewrite with a rounded value.
        Player().SetLastLifeCountdownUnixTimeStamp(1735689600.5);
        Player().ForceSaveUserData();
        Player().isCloudDataSaved = true;
        Manager().Initialize();
        // Three hours are 36 periods, none of which may count while the lives are full.
        PauseFor(3 * 3600);
        EXPECT_EQ(Player().LastLifeCountdownUnixTimeStamp(), 1735689600.5) << lives;
        EXPECT_TRUE(Player().isLocalDataSaved && Player().isCloudDataSaved) << lives;
        EXPECT_EQ(Manager().CurrentLife(), lives);
    }
}

TEST_F(Lives, ALifeSpentJustBeforeAPauseIsNotGivenBack) {
    Player().SetCurrentLife(15);
    Manager().Initialize();
    // The countdown has to start with ReduceLife. If it ran from the start of this hour, the pause
    // would find 12 periods gone and give the life back.
    host.Pass(3600);
    Manager().ReduceLife();
    PauseFor(1);
    EXPECT_EQ(Manager().CurrentLife(), 14);
}

TEST_F(Lives, AFreePlayIsSpentFirstAndTheCountStopsAtZero) {
    Player().SetCurrentLife(0);
    Manager().SetNextPlayFree();
    EXPECT_TRUE(Manager().CanPlaySong());
    // Uses up the free play, so the next CanPlaySong judges by the 0 lives.
    Manager().ReduceLife();
    EXPECT_FALSE(Manager().CanPlaySong());
    Manager().ReduceLife();
    EXPECT_EQ(Manager().CurrentLife(), 0);
}

struct DailyReward : WithProfile {
    static DailyRewardManager& Manager() { return DailyRewardManager::Instance(); }
    /// Yesterday's claim on day 3 is in the file: today pays 40 diamonds and 3 lives.
    static void ClaimedYesterday() {
        PlayerPrefs::Instance().SetString("DailyReward", "2025-03-13 09:00:00_2");
        ASSERT_TRUE(PlayerPrefs::Instance().Save());
        Manager().Init();
    }
    /// After a kill: only what reached the files.
    void Relaunch() {
        // No Shutdown here, in contrast to Restart, so nothing gets a last chance to be saved.
        NewApplication();
        Start();
        Manager().Init();
    }
    static std::pair<int, int> DiamondsAndLives() {
        return {Player().CurrentDiamond(), Player().CurrentLife()};
    }
    /// In the way of a file's temporary copy, so that every save of that file fails.
    std::string BlockSaves(std::string_view file) const {
        const std::string blocker = dataFolder / (std::string(file) + ".tmp");
        // A folder with the temporary copy's name keeps the file from being created. The test
        // removes it by the returned path to let saves through again.
        Files::MakeFolders(blocker);
        return blocker;
    }
};

TEST_F(DailyReward, FollowsTheLocalCalendar) {
    host.SetUtc(DateTime::From({2025, 12, 31, 22, 30}));  // Half an hour into the local new year.
    // Stored is the time of the last claim and, after the underscore, its day index from 0 to 6.
    // Yesterday's claim leads to the next index, and 6 wraps to 0. A gap, a date in the future,
    // the same day of another year, an index out of range or an unreadable text start again at 0.
    // With 2147483647, adding 1 before the range check would overflow. Today's claim closes the
    // day and also shows index 0.
    const struct {
        const char* stored;
        bool claimable;
        int dayIndex;
    } cases[] = {{"", true, 0},
                 {"2025-12-31 23:59:00_2", true, 3},
                 {"2025-12-30 23:59:00_5", true, 0},
                 {"2026-01-01 00:10:00_2", false, 0},
                 {"2025-12-31 08:00:00_6", true, 0},
                 {"2025-01-01 08:00:00_3", true, 0},
                 {"2026-01-05 08:00:00_3", true, 0},
                 {"2025-12-31 08:00:00_-4", true, 0},
                 {"2025-12-31 08:00:00_2147483647", true, 0},
                 {"2026-01-01 00:10:00_x", true, 0},
                 {"yesterday_2", true, 0}};
    for (const auto& row : cases) {
        PlayerPrefs::Instance().SetString("DailyReward", row.stored);
        Manager().LoadDailyReward();
        EXPECT_EQ(std::pair(Manager().Claimable(), Manager().DayIndex()),
                  std::pair(row.claimable, row.dayIndex))
            << row.stored;
    }
}

TEST_F(DailyReward, PaysOnceAndSurvivesAKill) {
    PlayerPrefs::Instance().SetString("DailyReward", "2025-03-13 09:00:00_2");
    Manager().Init();
    Manager().ClaimToday();
    Manager().ClaimToday();
    NewApplication();
    Start();
    Manager().Init();
    // The profile starts with 20 of both, and the second ClaimToday added nothing.
    EXPECT_EQ(std::pair(Player().CurrentDiamond(), Player().CurrentLife()), std::pair(60, 23));
    EXPECT_FALSE(Manager().Claimable());

    PauseFor(24 * 3600);
    EXPECT_TRUE(Manager().Claimable());
    EXPECT_EQ(std::pair(Manager().DiamondsToday(), Manager().DiamondsTomorrow()), std::pair(50, 60));
}

TEST_F(DailyReward, AClaimThatTheSettingsCannotKeepPaysNothingAndStaysOpen) {
    ClaimedYesterday();
    const std::string blocker = BlockSaves("prefs.json");
    // The claim must be stored in the settings before the gift is paid. Where that fails, nothing
    // may be paid, or the next start would pay it again.
    Manager().ClaimToday();
    EXPECT_TRUE(Manager().Claimable());
    EXPECT_EQ(DiamondsAndLives(), std::pair(20, 20));

    std::filesystem::remove(blocker);
    // This save writes the whole store. Had the failed claim stayed in memory, it would reach the
    // file now and cost the player the gift.
    PlayerPrefs::Instance().SetInt("another setting", 1);
    ASSERT_TRUE(PlayerPrefs::Instance().Save());
    Relaunch();
    EXPECT_TRUE(Manager().Claimable());
    EXPECT_EQ(DiamondsAndLives(), std::pair(20, 20));
    Manager().ClaimToday();
    Relaunch();
    EXPECT_FALSE(Manager().Claimable());
    EXPECT_EQ(DiamondsAndLives(), std::pair(60, 23));
}

TEST_F(DailyReward, AProfileThatCannotBeSavedHoldsTheGiftUntilASaveGetsThrough) {
    ClaimedYesterday();
    const std::string blocker = BlockSaves("userdata");
    // The settings can be written this time, so the day is used up while the gift exists in memory
    // alone.
    Manager().ClaimToday();
    EXPECT_EQ(DiamondsAndLives(), std::pair(60, 23));
    std::filesystem::remove(blocker);
    // The pause saves the profile again, which is the last chance before the kill.
    PauseFor(1);
    Relaunch();
    EXPECT_FALSE(Manager().Claimable());
    EXPECT_EQ(DiamondsAndLives(), std::pair(60, 23));
}

TEST_F(DailyReward, AKillAtAnyStepOfEitherWritePaysAtMostOnce) {
    using enum Files::WriteStep;
    // Whether the gift must be paid in the end, by a claim at the next start: so while the settings
    // still hold yesterday's claim, that is until their file's rename.
    const struct {
        const char* file;
        Files::WriteStep step;
        bool surelyPaid;
    } cases[] = {{"prefs.json", Create, true},      {"prefs.json", Write, true},
                 {"prefs.json", Sync, true},        {"prefs.json", Rename, true},
                 {"prefs.json", SyncFolder, false}, {"userdata", Create, false},
                 {"userdata", Write, false},        {"userdata", Sync, false},
                 {"userdata", Rename, false},       {"userdata", SyncFolder, false}};
    // The settings are written first and the profile second. From the settings' rename on, a kill
    // can lose the gift, but it cannot pay it twice.
    for (const auto& row : cases) {
        // Puts yesterday's claim back for each row. The profile keeps what earlier rows paid,
        // which is why the balance is read anew.
        ClaimedYesterday();
        const auto [diamonds, lives] = DiamondsAndLives();
        ASSERT_TRUE(DiesWriting(
            [&row](Files::WriteStep step, const std::string& path) {
                return step == row.step && path.ends_with(row.file);
            },
            [] { Manager().ClaimToday(); }));

        Relaunch();
        // Pays if the files still hold yesterday's claim and does nothing if they already hold
        // today's.
        Manager().ClaimToday();
        Relaunch();
        EXPECT_FALSE(Manager().Claimable());
        const int times = (Player().CurrentDiamond() - diamonds) / 40;
        EXPECT_TRUE(times == 1 || (times == 0 && !row.surelyPaid)) << times;
        // The division above drops a remainder, so the exact amounts are compared too: 40 diamonds
        // and 3 lives have to come together or not at all.
        EXPECT_EQ(DiamondsAndLives(), std::pair(diamonds + 40 * times, lives + 3 * times))
            << row.file << " " << static_cast<int>(row.step);
    }
}

TEST_F(DailyReward, RestoresTodaysFreeSongOnly) {
    const SongPtr song = GameManager::Instance().storeData.Add({.storeID = "free_song", .pricePrimary = 50});
    GameManager::Instance().configs.freeSongId = "free_song";
    // It is 12:00:00, so 1000 seconds have passed since 11:43:20: 3000 leaves 2000, and without a
    // stored length 7200 applies and leaves 6200. Yesterday's song is over even if its seconds
    // would reach further. The id itself contains the underscore that separates the fields.
    const std::pair<const char*, int> cases[] = {{"2025-03-14 11:43:20_free_song_3000", 2000},
                                                 {"2025-03-14 11:43:20_free_song", 6200},
                                                 {"2025-03-13 23:59:00_free_song_99999", 0},
                                                 {"2025-03-14 11:43:20_gone_7200", 0},
                                                 {"nonsense", 0}};
    for (const auto& [stored, secondsLeft] : cases) {
        PlayerPrefs::Instance().SetString("Free song limited time", stored);
        Manager().LoadFreeSongLimitedTime();
        EXPECT_EQ(Manager().FreeSongLimitedTime(), secondsLeft ? song : nullptr) << stored;
        EXPECT_EQ(Manager().FreeSongSecondsRemaining(), secondsLeft) << stored;
    }

    Manager().ResetFreeSongLimitedTime();
    host.Pass(60);
    // The song is still running, so the second call must not start its two hours again; the stored
    // time stays 12:00:00.
    Manager().ResetFreeSongLimitedTime();
    EXPECT_EQ(PlayerPrefs::Instance().GetString("Free song limited time"),
              "2025-03-14 12:00:00_free_song_7200");
}

TEST_F(DailyReward, KeepsTheFirstLaunchUnlessItIsImplausible) {
    // The first day of 2017 is still accepted. The day before gives way to the host's present
    // year.
    for (const auto& [stored, year] :
         {std::pair("2017-01-01 08:00:00", 2017), {"2016-12-31 08:00:00", 2025}}) {
        Restart();
        PlayerPrefs::Instance().SetString("First Launch Time", stored);
        EXPECT_EQ(Manager().FirstLaunchTime().Split().year, year);
    }
}

struct Experience : WithProfile {
    static LevelUpProgress& Progress() { return LevelUpProgress::Instance(); }
};

TEST_F(Experience, FollowsShareBonusDeductionAndDoubling) {
    ConfigUserLevel& table = GameManager::Instance().configUserLevel;
    table = {};
    // Levels 5 and 40 each have a successor that starts at 900, far above what one song brings, so
    // no row ends in a level-up.
    table.AppendConfigFromData(
        "h\n5\t0\t100\t0\t1\n6\t900\t100\t0\t1\n40\t0\t100\t0\t1\n41\t900\t100\t0\t1\n");
    const struct {
        int level, songLevel;
        float share;
        int percent;
        bool doubled;
        // Gains are rounded up: 3 * 0.1f lies a little above 0.3, so a hundredfold gives 31 and
        // not 30. At level 40 a song of level 1 brings a tenth, 5.5 instead of 55, and so 6. Level
        // 9 is not in the table and earns nothing.
        int expected;
    } cases[] = {{5, 0, 0.06f, 50, false, 7}, {5, 2, 0.06f, 50, false, 6},    {5, 5, 0.06f, 50, false, 7},
                 {5, 2, 0.06f, 50, true, 12}, {5, 0, 3 * 0.1f, 0, false, 31}, {40, 1, 0.55f, 0, false, 6},
                 {9, 0, 0.5f, 0, false, 0}};
    for (const auto& row : cases) {
        Player().UserData()->level = row.level;
        Player().UserData()->totalExp = 0;
        // Doubling lasts 1800 seconds including the last one; at 1801 it is over.
        Player().SetLastTimeUseDoubleXP(host.UtcNow().AddSeconds(row.doubled ? -1800 : -1801));
        EXPECT_EQ(Progress().AddExp({.LvToUnlock = row.songLevel}, row.share, row.percent), 0);
        EXPECT_EQ(Player().TotalExp(), row.expected) << "case " << &row - cases;
    }
}

TEST_F(Experience, TheBuiltInTableIsWholeAndStartsQuickly) {
    const ConfigUserLevel& table = GameManager::Instance().configUserLevel;
    const int closingRow = table.GetLevelMax();
    ASSERT_GT(closingRow, 30);
    // Each row's total has to equal the sum of what the rows before it need. A gap would leave
    // some totals without a fitting level.
    for (int level = 1, total = 0; level <= closingRow; ++level) {
        const ConfigUserLevelItem* row = table.GetConfigUserByLevel(level);
        ASSERT_TRUE(row && row->EXPInTotal == total && row->MultiExp > 0) << level;
        total += row->ExpNeedtoNextLevel;
    }

    const float twoNewStars = 2 * GameConfigs().FirstExpForStar;
    // AddExp returns the levels gained: two new stars are not enough for level 2, and twice as
    // many are.
    EXPECT_EQ(Progress().AddExp({}, twoNewStars), 0);
    EXPECT_EQ(Progress().AddExp({}, twoNewStars), 1);
    EXPECT_EQ(Player().CurrentDiamond(), 20 + table.GetConfigUserByLevel(2)->RewardRuby);
}

TEST_F(Experience, ALevelUpReportsThePeriodAndStartsANewOne) {
    // An unreadable start must not spoil the count; the period then begins at this run, which
    // gives the 2 days below.
    PlayerPrefs::Instance().SetString("Level Up Progress - Days", "the other day");
    Progress().OnNormalSongPlayed();
    Progress().OnFriendBattlePlayed();
    Progress().OnLivesPurchased(200);
    host.Pass(2 * 24 * 3600);
    Restart();
    // Set after the Restart, since the new application begins without them.
    GameManager::Instance().configsLoaded = true;
    Attribution::StartTokenClient();
    Attribution::StartNamedClient();

    for (const int level : {9, 10, 13}) Progress().OnLevelUp(level);
    EXPECT_EQ(CountEvents(*this, "Level_Up level=9 plays=2 days=2"), 1);
    // The first report closed the period, so the next one on the same day starts from zero.
    EXPECT_EQ(CountEvents(*this, "Level_Up level=10 plays=0 days=0"), 1);
    EXPECT_EQ(CountEvents(*this, "af_level_achieved_", "attribution-named"), 2);
    EXPECT_EQ(CountEvents(*this, "lv", "attribution-token"), 1);
    // The amount for bought lives outlasts the level-ups, unlike the plays and days.
    EXPECT_EQ(PlayerPrefs::Instance().GetInt("Level Up Progress - Paid 4 Lives"), 200);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
