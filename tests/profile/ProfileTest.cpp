/*
 * Checks how the player's profile is loaded, changed, upgraded and saved, using the enciphered
 * file in the sandbox's data folder. A test puts a save or a damaged file in place if it needs
 * one, runs Start, changes values through ProfileHelper and then reads the file back to compare it
 * with memory. Hooks in the file layer make chosen steps of reading or writing fail, or end a
 * process in the middle of a save. NewApplication followed by Start plays a restart, for which the
 * saved file stays where it is.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/files/FileUtilities.h"
#include "engine/base/Files.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "profile/model/CloudDataModel.h"
#include "profile/model/SongRecord.h"
#include "support/ChildProcess.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using Files::WriteStep;
// Rename puts the new file in place, so SyncFolder is the one step whose failure leaves the new
// values readable. The tests that walk this list rely on that.
constexpr WriteStep AllSteps[] = {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename,
                                  WriteStep::SyncFolder};

// WriteSave and Saved go round ProfileHelper, so a test sees what the file holds and not what is
// in memory.
class Profile : public testing::Test, public Sandbox {
protected:
    // The hooks are static and may hold references to a test's local variables. They are cleared
    // here before the Sandbox base is torn down, also when an assertion ended the test early.
    ~Profile() override {
        Files::SetWriteFault({});
        Files::SetReadFault({});
    }

    static ProfileHelper& Player() { return ProfileHelper::Instance(); }

    /// The profile's steps of start-up, short of restoring the achievements.
    void Start() {
        Use();
        MessageBus::Instance().Initialize();
        Player().Initialize();
        Player().InitializeUserData();
        Player().UpgradeUserData();
        // Sets up a single property, songFinish, at 0. A stored value takes its place once a test
        // calls RestoreAchievements.
        AchievementHelper::Instance().InitializeWithCSV("header\nsongFinish,0\n", "header\n");
    }
    // Enciphers with the password that the loader uses, so the test decides which JSON the loader
    // gets to see. It has to run before Start, which reads the file.
    void WriteSave(std::string_view json) {
        Use();
        FileUtilities::SaveFileWithPassword(json, "userdata", FileUtilities::LocalFilePassword());
    }
    static std::string SavedText() {
        return FileUtilities::LoadFileWithPassword("userdata", FileUtilities::LocalFilePassword())
            .value_or("");
    }
    // value() throws when the text is no valid profile, so a broken save fails the test instead of
    // passing as default values.
    static UserDataModel Saved() { return UserDataModel::FromJson(SavedText()).value(); }
};

// Before loading, the setter has no effect and the getters give fixed answers, so the 5 diamonds
// are dropped. Afterwards the limit of lives is 15, although a new guest owns 20.
TEST_F(Profile, AnswersFallBacksUntilLoadedThenStartsANewGuest) {
    Use();
    Player().SetCurrentDiamond(5);
    EXPECT_EQ(Player().CurrentDiamond(), 0);
    EXPECT_EQ(Player().Level(), -1);
    EXPECT_EQ(Player().MaxLife(), 20);

    Start();
    EXPECT_EQ(Player().MaxLife(), 15);
    // An unset time is 0, which as a Windows file time is the start of 1601.
    EXPECT_EQ(Player().LastTimeUseDoubleXP().Split().year, 1601);
    Player().AddSong("a");
    Player().SetLastTimeUseDoubleXP(host.UtcNow());
    Player().SaveUserData();
    // Comparing the whole text fixes the names, the order and the nulls of the fields. One instant
    // appears in two units: the song's lastTime is in Unix seconds, while lastTimeUseDoubleXP
    // counts steps of 100 ns since 1601, (1741946400 + 11644473600) * 10000000 =
    // 133864200000000000.
    EXPECT_EQ(
        SavedText(),
        R"({"userName":null,"email":null,"totalExp":0,"level":1,"life":20,"diamond":20,"playSongCount":0,)"
        R"("listHighscore":[],"listBoughtSongs":[],"listFavoriteSongs":[],"songs":[{"id":"a","score":0,)"
        R"("stars":0,"crowns":0,"plays":0,"trials":-1,"favorite":false,"lastTime":1741946400}],)"
        R"("isLoggedInFacebook":false,"timeStartCountdown":0,"lastTimeVideoExchangeLife":0,)"
        R"("lastTimeShowDoubleXP":0,"lastTimeUseDoubleXP":133864200000000000,)"
        R"("achievementPropertiesValueCSV":null,"achievementUnlockedAndClaimedCSV":null,"wins":0,)"
        R"("loses":0,"battleRating":1,"lastsyncDevice":")" +
            GameManager::Instance().DeviceID() + R"(","dataVersion":1,"modelVersion":1})");
}

// The save has no modelVersion, so Start turns its old lists into songs: first those already
// there, then the bought one, the one unlocked by level and the one known from scores and
// favourites. An id that is already present is not added again.
TEST_F(Profile, UpgradesAnOlderSaveOnceAndDropsDuplicates) {
    WriteSave(R"({"level":4,"listBoughtSongs":["bought"],"listFavoriteSongs":["scored"],
        "listHighscore":[{"itemName":"bought","highestStar":2},{"itemName":"scored","highestScore":70}],
        "songs":[{"id":"twice","stars":1},{"id":"twice","stars":3}]})");
    GameManager::Instance().storeData.Add({.storeID = "level3", .LvToUnlock = 3});
    // The player is at level 4 and gets the song for level 3 but not this one, so the level has to
    // be above LvToUnlock.
    GameManager::Instance().storeData.Add({.storeID = "level4", .LvToUnlock = 4});
    Start();

    std::vector<std::string> ids;
    const UserDataModel saved = Saved();
    for (const PlayerSong& song : saved.songs) ids.push_back(song.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"twice", "bought", "level3", "scored"}));
    EXPECT_TRUE(saved.modelVersion == 1 && saved.listHighscore.empty());
    // This is 1 star from the first "twice" and 2 from "bought". Keeping the second "twice" would
    // give 5.
    EXPECT_EQ(Player().TotalStars(), 3);
    EXPECT_EQ(Player().GetScore("scored"), 70);
    EXPECT_TRUE(Player().GetSong("scored")->favorite);
    EXPECT_FALSE(Player().UpgradeUserData());
}

// Turns a profile into the cloud's JSON and back. The name given to the record returns with it,
// but the device and the time of the double XP do not.
TEST_F(Profile, TravelsThroughTheCloudRecord) {
    Start();
    Player().AddSong("a").stars = 2;
    Player().SetWins(3);
    Player().SetLastTimeUseDoubleXP(host.UtcNow());
    const UserDataModel& local = *Player().UserData();

    const Json pushed = Json::Parse(CloudDataModel(local, "42", "Ada").ToJson()).value();
    EXPECT_EQ(pushed["stars"].AsInt(), 2);
    EXPECT_EQ(pushed["lastSyncDevice"].AsString(), GameManager::Instance().DeviceID());
    UserDataModel back(CloudDataModel::Create(pushed).value());
    EXPECT_TRUE(back.userName == "Ada" && !back.lastsyncDevice && back.lastTimeUseDoubleXP == 0);

    // Equals passes over stars and experience, but a different song id makes the profiles unequal.
    back.songs.front().stars = 0;
    back.totalExp = 99;
    EXPECT_TRUE(local.Equals(back));
    back.songs.front().id = "b";
    EXPECT_FALSE(local.Equals(back));
    EXPECT_FALSE(CloudDataModel::Create("no record"));
    // The last argument fills the digits above the other two: 1000 * 100 + 2 * 10 + 3 = 100023.
    EXPECT_EQ(SongRecord("", "", 2, 3, 1000).value, 100023);
}

// From 90, a gain of 10 reaches level 2 at 100. A gain of 100 would make 190 but is cut to 149,
// one short of level 3, so one gain cannot skip a level. Level 4 ends the table: 390 + 50 passes
// its 400 yet stays at level 3, and from 440 nothing more is added.
TEST_F(Profile, GainsOneLevelAtATimeAndNeverTheLast) {
    const struct {
        int level, exp, add, newLevel, newExp;
    } cases[] = {{1, 0, 99, 1, 99},    {1, 90, 10, 2, 100},  {1, 90, 100, 2, 149}, {1, 90, 0, 1, 90},
                 {3, 390, 50, 3, 440}, {3, 440, 50, 3, 440}, {4, 400, 50, 4, 400}};
    ConfigUserLevel table;
    // The first line is a header. The second column is the experience at which a level begins: 0,
    // 100, 150 and 400.
    table.AppendConfigFromData("h\n1\t0\t100\t0\t1\n2\t100\t200\t0\t1\n3\t150\t250\t0\t1\n4\t400\t0\t0\t1\n");
    Start();
    for (const auto& row : cases) {
        Player().UserData()->level = row.level;
        Player().UserData()->totalExp = row.exp;
        const std::vector<int> reached = Player().AddExpForUser(row.add, table);
        EXPECT_EQ(std::pair(Player().Level(), Player().TotalExp()), std::pair(row.newLevel, row.newExp));
        EXPECT_EQ(reached, row.newLevel > row.level ? std::vector{row.newLevel} : std::vector<int>{});
    }
}

TEST_F(Profile, WritesNothingDuringAGameButAtAPause) {
    frameTime = 0.1;
    Start();
    int announced = 0;
    MessageBus::Instance().Subscribe(MessageBusType::DiamondChanged, Player(), [&] { ++announced; });
    Player().SetCurrentDiamond(30);
    // Setting the same amount again is no change, so the two calls announce one message.
    Player().SetCurrentDiamond(30);
    Step(2);
    EXPECT_EQ(std::pair(Saved().diamond, announced), std::pair(30, 1));

    Player().showing = [] { return ProfileHelper::Showing::Game; };
    Player().SetCurrentDiamond(31);
    // Outside a game the new amount reached the file without such a wait. Here not even the
    // periodic save may write it, and the pause below does.
    Wait(61);
    EXPECT_EQ(Saved().diamond, 30);
    Use().SetPaused(true);
    EXPECT_EQ(Saved().diamond, 31);
}

TEST_F(Profile, ThePeriodicSaveWaitsOutTheStartUpAndGames) {
    frameTime = 0.1;
    Start();
    // Writes what start-up left unsaved, so the wins are the one change that waits.
    Player().SaveLocalUserData();
    auto shown = ProfileHelper::Showing::StartUp;
    Player().showing = [&] { return shown; };
    Player().SetWins(1);
    for (const auto waiting : {ProfileHelper::Showing::StartUp, ProfileHelper::Showing::Game}) {
        shown = waiting;
        // The last wait of this test shows that 61 seconds are enough for a periodic save, so 0
        // wins here mean that it was held back.
        Wait(61);
        EXPECT_EQ(Saved().wins, 0);
    }
    shown = ProfileHelper::Showing::Other;
    Wait(61);
    EXPECT_EQ(Saved().wins, 1);
}

TEST_F(Profile, EveryKindOfProgressReachesTheFileWhenTheGameQuits) {
    // The file carries over from round to round, so each change has to touch a value that the
    // earlier ones left alone. Otherwise the text could stay the same and the check would fail.
    const std::function<void()> changes[] = {
        [] { Player().SetWins(1); },
        [] { Player().SetLoses(1); },
        [] { Player().SetBattleRating(7); },
        [] { Player().SetPlaySongCount(1); },
        [] { Player().SetCurrentLife(3); },
        [] { Player().AddExpForUser(1, GameManager::Instance().configUserLevel); },
        [] { AchievementHelper::Instance().LogAchievement("songFinish"); }};
    for (const auto& change : changes) {
        Start();
        Player().RestoreAchievements();
        Player().SaveLocalUserData();
        UserDataModel before = Saved();
        change();
        Use().Shutdown();
        // Taking over the new version keeps a difference in that number alone from passing as
        // saved progress.
        before.dataVersion = Saved().dataVersion;
        EXPECT_NE(SavedText(), before.ToJson()) << "change " << &change - changes;
        NewApplication();
    }
}

// Start sets songFinish to 0 while the file says 7. A save made before the restore has to keep the
// stored text, or the count would go on from 0 and end at 1 instead of 8.
TEST_F(Profile, ASaveBeforeTheRestoreKeepsTheAchievements) {
    WriteSave(R"({"modelVersion":1,"achievementPropertiesValueCSV":"ID,current value\nsongFinish,7\n",
        "achievementUnlockedAndClaimedCSV":"ID,isunlocked,isclaimed\n"})");
    Start();
    Player().SaveLocalUserData();
    EXPECT_TRUE(Player().RestoreAchievements());
    EXPECT_TRUE(Player().isLocalDataSaved);
    AchievementHelper::Instance().LogAchievement("songFinish");
    Player().SaveUserData();
    EXPECT_EQ(Saved().achievementPropertiesValueCSV, "ID,current value\nsongFinish,8\n");
}

TEST_F(Profile, ADamagedFileIsKeptAsideAndANewProfileIsAnnouncedOnce) {
    WriteSave(R"({"diamond":"many"})");
    const std::string wrongTypes = Files::Read(dataFolder / "userdata").value();
    // The three are readable JSON with a wrong type, a file cut to 10 bytes and one that was not
    // enciphered.
    for (const std::string& damaged : {wrongTypes, wrongTypes.substr(0, 10), std::string("not enciphered")}) {
        NewApplication();
        dataFolder.Write("userdata", damaged);
        int announced = 0;
        // Connected before Start, because the event is raised while the profile loads.
        Player().onBegunAnew.Connect(Player(), [&] { ++announced; });
        Start();
        EXPECT_EQ(announced, 1);
        Player().SetCurrentDiamond(21);
        EXPECT_EQ(Saved().diamond, 21);
        // By now userdata holds the new profile and copies from earlier rounds hold other bytes,
        // so a match has to be this round's copy.
        EXPECT_TRUE(std::ranges::any_of(Files::List(dataFolder.Path()), [&](auto& name) {
            return Files::Read(dataFolder / name) == damaged;
        }));
    }
}

// A read error says nothing about the content, so unlike damage it must not begin a new profile.
// Further attempts get past one or two failures. With 100 the error lasts: there is no user data,
// AddDiamonds has no effect and Shutdown leaves the file as it was.
TEST_F(Profile, AFailedReadIsTriedAgainAndALastingOneLoadsNothingAndLeavesTheFile) {
    WriteSave(R"({"modelVersion":1,"diamond":77})");
    const std::string stored = Files::Read(dataFolder / "userdata").value();
    for (const int failingReads : {1, 2, 100}) {
        NewApplication();
        dataFolder.Write("userdata", stored);
        int failuresLeft = failingReads;
        // The path is tested first, so reads of other files do not use up the failures.
        Files::SetReadFault(
            [&](const std::string& path) { return path.ends_with("/userdata") && failuresLeft-- > 0; });
        std::vector<std::string> said;
        Player().onUnreadable.Connect(Player(), [&](const std::string& why) { said.push_back(why); });
        int begunAnew = 0;
        Player().onBegunAnew.Connect(Player(), [&] { ++begunAnew; });
        Start();
        Player().AddDiamonds(1);
        Use().Shutdown();
        // The checks below read the same file and would otherwise meet the failures that are left.
        Files::SetReadFault({});

        const bool loads = failingReads < 100;
        EXPECT_EQ(said, loads ? std::vector<std::string>()
                              : std::vector{"cannot read the saved profile " + (dataFolder / "userdata") +
                                            ": Input/output error"});
        EXPECT_EQ(Player().UserData() != nullptr, loads);
        EXPECT_EQ(begunAnew, 0);
        EXPECT_TRUE(std::ranges::none_of(Files::List(dataFolder.Path()), [](const std::string& name) {
            return name.starts_with("userdata.");
        }));
        if (loads)
            EXPECT_EQ(Saved().diamond, 78);
        else
            EXPECT_EQ(Files::Read(dataFolder / "userdata"), stored);
    }
}

TEST_F(Profile, AFailedSaveLeavesAWholeFileAndIsTriedAgain) {
    frameTime = 0.1;
    Start();
    Player().SaveLocalUserData();
    for (const WriteStep failing : AllSteps) {
        const int before = Player().CurrentDiamond();
        Files::SetWriteFault([failing](WriteStep step, const std::string&) { return step == failing; });
        Player().AddDiamonds(1);
        // AddDiamonds saves at once. After a failed SyncFolder the renamed file can already be
        // read, but the profile still counts as unsaved, since the rename may not have reached the
        // disk.
        EXPECT_EQ(Saved().diamond, failing == WriteStep::SyncFolder ? before + 1 : before);
        EXPECT_FALSE(Player().isLocalDataSaved);

        Files::SetWriteFault({});
        // The periodic save makes up for the failed one without a further change.
        Wait(61);
        EXPECT_EQ(Saved().diamond, before + 1);
        EXPECT_TRUE(Player().isLocalDataSaved);
    }
}

TEST_F(Profile, SavesThatKeepFailingAreToldOnceAndAgainOnlyAfterOneGotThrough) {
    frameTime = 0.1;
    Start();
    int told = 0;
    Player().onSaveFailing.Connect(Player(), [&] { ++told; });
    const auto failSaves = [](bool fail) {
        Files::SetWriteFault(
            [fail](WriteStep, const std::string& path) { return fail && path.ends_with("/userdata"); });
    };
    failSaves(true);
    Player().AddDiamonds(1);
    Player().AddDiamonds(1);
    // Two failed saves and the retries during this wait lead to one notice.
    Wait(130);
    EXPECT_EQ(told, 1);

    failSaves(false);
    Wait(61);
    // A save that got through makes the next failure worth a notice again.
    EXPECT_TRUE(Player().isLocalDataSaved);
    failSaves(true);
    Player().AddDiamonds(1);
    Wait(61);
    EXPECT_EQ(told, 2);
    EXPECT_EQ(Saved().diamond, Player().CurrentDiamond() - 1);
}

TEST_F(Profile, AKillInMidSaveLeavesTheOldOrTheNewProfile) {
    Start();
    Player().SaveLocalUserData();
    for (const WriteStep fatal : AllSteps) {
        const int before = Player().CurrentDiamond();
        // The save is cut off at the fatal step in a process of its own, so the test can go on and
        // load what is left. The diamonds are set directly in the model, which leaves
        // SaveLocalUserData as the one save.
        ASSERT_TRUE(DiesWriting([fatal](WriteStep step, const std::string&) { return step == fatal; },
                                [before] {
                                    Player().UserData()->diamond = before + 1;
                                    Player().SaveLocalUserData();
                                }));

        NewApplication();
        Start();
        EXPECT_EQ(Player().CurrentDiamond(), fatal == WriteStep::SyncFolder ? before + 1 : before);
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
