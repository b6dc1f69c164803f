/*
 * Exercises the achievement engine with small tables and finally with the built-in ones. A table
 * of counters and a table of achievements go in, LogAchievement adds to a counter, and
 * achievements unlock when their conditions on the counters hold. The state leaves as two text
 * dumps, which a new engine reads back. Tests in the fixture begin by loading a table, because the
 * counters have to exist before they can be logged.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/base/Strings.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "support/LoggedEvents.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using Ids = std::vector<std::string>;

/// A table row; `conditions` may use ' for ".
std::string Row(const std::string& id, const std::string& conditions, const std::string& tag = "") {
    // Inside a quoted CSV field a quote is written twice, so ['a','=',1] becomes [""a"",""="",1].
    // The reward is 5 diamonds in each of these rows.
    return id + ",t,d,i,\"" + Strings::ReplaceAll(conditions, "'", "\"\"") +
           "\",\"[[5,\"\"diamond\"\"]]\",x,," + tag + "\n";
}

class Achievements : public testing::Test, public Sandbox {
protected:
    // The new application drops the former engine, so counters and marks start from the tables.
    // Note that low starts at 5.
    void Load(const std::string& rows) {
        NewApplication();
        Engine().InitializeWithCSV("header\na,0\nb,0,\nlow,5\nfinishQuest,0\n", "header\n" + rows);
    }
    static AchievementHelper& Engine() { return AchievementHelper::Instance(); }
};

TEST_F(Achievements, UnlockWhenAllTheirConditionsHold) {
    Load(Row("atLeast", "[['a','=',10]]") + Row("twin", "[['a','=',10]]") + Row("above", "[['a','>',10]]") +
         Row("both", "[['a','=',10],['b','=',4]]") + Row("below", "[['low','<',9]]") +
         Row("badOperator", "[['a','?',1]]") + Row("unlinked", "[['a','=',1],['missing','=',1]]"));
    Engine().LogAchievement("a", 9);
    EXPECT_EQ(Engine().GetUnlockedAchievements(), Ids{});
    // Without an amount the counter rises by 1, here from 9 to 10. That meets '=' 10 but not '>'
    // 10.
    Engine().LogAchievement("a");
    EXPECT_EQ(Engine().GetUnlockedAchievements(), (Ids{"atLeast", "twin"}));
    Engine().LogAchievement("a");
    Engine().LogAchievement("b", 4);
    // Adding 0 leaves low at 5, yet it makes the engine look at its conditions. "below" held from
    // the start and was not listed until now.
    Engine().LogAchievement("low", 0);
    // This takes a from 11 back to 0; what is unlocked stays unlocked. At 11 the '=' conditions
    // held as well, since '=' means "at least".
    Engine().LogAchievement("a", -11);
    EXPECT_EQ(Engine().GetUnlockedAchievements(), (Ids{"atLeast", "twin", "above", "both", "below"}));
    EXPECT_EQ(CountEvents(*this, "Achievement claimable"), 5);
}

TEST_F(Achievements, ProgressIsTheMeanOfTheConditions) {
    Load(Row("both", "[['a','=',10],['b','=',4]]") + Row("zero", "[['finishQuest','>',0]]") +
         Row("unlinked", "[['a','=',10],['missing','=',1]]"));
    // For "both", a gives 5/10 and b gives 9/4, capped at 1, so the mean is 0.75. A condition on a
    // missing counter adds 0, hence (0.5 + 0) / 2 = 0.25. A target of 0 must not lead to a
    // division by zero.
    Engine().LogAchievement("a", 5);
    Engine().LogAchievement("b", 9);
    for (const auto& [id, progress] :
         {std::pair("both", 0.75f), {"zero", 0}, {"unlinked", 0.25f}, {"unknown", 0}})
        EXPECT_FLOAT_EQ(Engine().GetAchievementProgress(id), progress) << id;
}

TEST_F(Achievements, BadRowsAreSkipped) {
    // Of the two rows named "good" one is kept, and it is the first: the unlocking below happens
    // with a at 1 and b at 0.
    Load("\nshort,row\n" + Row("notJson", "[['a'") + Row("tooFew", "[['a','=']]") + Row("none", "[]") +
         "badReward,t,d,i,\"[[\"\"a\"\",\"\"=\"\",1]]\",[5],x,\n" + Row("good", "[['a','=',1]]") +
         Row("good", "[['b','=',1]]"));
    ASSERT_EQ(Engine().GetListAchievements(AchievementType::Once).size(), 1u);
    // Of the counters just a,1 is usable; b comes without a value and then with a text, and
    // "missing" is not in the table.
    Engine().RestoreAchievementDataFromDump("h\n\nb\nb,lots\nmissing,3\na,1\n", "h\n\ngood\nmissing,x,x\n");
    EXPECT_EQ(Engine().DumpCurrentProperties(), "ID,current value\na,1\nb,0\nlow,5\nfinishQuest,0\n");
    EXPECT_EQ(Engine().DumpUnlockedAndClaimedAchievements(), "ID,isunlocked,isclaimed\ngood,x,\n");
}

TEST_F(Achievements, DailyQuestsCountOnceADayThroughRestarts) {
    // "habit" has no tag and becomes a daily one through its condition on finishQuest. The tag
    // "not-daily" must not pass for "daily".
    const std::string rows = Row("quest", "[['a','=',2]]", "daily") +
                             Row("habit", "[['finishQuest','=',2]]") +
                             Row("lookalike", "[['b','=',1]]", "not-daily");
    Load(rows);
    Engine().LogAchievement("a", 2);
    Engine().LogAchievement("b");
    int payments = 0;
    for (int tap = 0; tap < 2; ++tap) Engine().ClaimAchievement("quest", [&](auto&) { ++payments; });
    EXPECT_EQ(payments, 1);

    const std::string counters = Engine().DumpCurrentProperties();
    const std::string marks = Engine().DumpUnlockedAndClaimedAchievements();
    EXPECT_EQ(marks, "ID,isunlocked,isclaimed\nquest,x,x\nlookalike,x,\n");
    Load(rows);
    Engine().RestoreAchievementDataFromDump(counters, marks);
    // Reading back a state is no change, so it must not mark the profile as unsaved.
    EXPECT_TRUE(ProfileHelper::Instance().isLocalDataSaved);
    // The quest is already unlocked, so going past its target again must not raise finishQuest to
    // 2.
    Engine().LogAchievement("a");
    EXPECT_EQ(Engine().GetPropertyValue("finishQuest"), 1);

    Engine().ResetAchievementsWithTag("daily");
    EXPECT_EQ(Engine().DumpUnlockedAndClaimedAchievements(), "ID,isunlocked,isclaimed\nlookalike,x,\n");
    EXPECT_EQ(Engine().GetListAchievements(AchievementType::RepeatDaily).size(), 2u);
    // The quest unlocks anew and brings finishQuest to 2, which in turn unlocks "habit". The list
    // follows the table's order, not the order of unlocking.
    Engine().LogAchievement("a", 2);
    EXPECT_EQ(Engine().GetUnlockedAchievements(), (Ids{"quest", "habit", "lookalike"}));
}

TEST_F(Achievements, EveryBuiltInOneIsReachableAndPays) {
    Step();
    // Clears earlier messages, so that a "Skipping row" found at the end stems from the tables
    // loaded here.
    log.clear();
    Engine().InitializeWithCSV(Use().LoadResource("AchievementPropertyData").value(),
                               Use().LoadResource("AchievementData").value());
    const auto daily = Engine().GetListAchievements(AchievementType::RepeatDaily);
    const auto lasting = Engine().GetListAchievements(AchievementType::Once);
    EXPECT_GE(daily.size(), 5u);
    EXPECT_GE(lasting.size(), 20u);

    // Each counter serves one kind at most, and these two cannot be raised by playing.
    std::set<std::string> taken{"numSongPlayed", "numTimeContinue"};
    for (const auto& list : {daily, lasting}) {
        std::set<std::string> used;
        for (const AchievementModel& model : list) {
            for (const OperatorModel& condition : model.listConditions) {
                EXPECT_FALSE(taken.contains(condition.propertyID)) << model.ID;
                used.insert(condition.propertyID);
                Engine().LogAchievement(condition.propertyID, condition.targetValue);
            }
            const auto& [type, value] = model.listReward.at(0);
            EXPECT_TRUE((type == "diamond" || type == "life") && value > 0) << model.ID;
        }
        // Merged after the whole list, so achievements of one kind may share a counter while the
        // two kinds may not.
        taken.merge(used);
    }
    EXPECT_EQ(Engine().GetUnlockedAchievements().size(), daily.size() + lasting.size());
    Step();
    EXPECT_FALSE(Logged("Skipping row"));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
