/*
 * Checks the rules of online battles without a server: ranking, rewards, guest IDs, experience,
 * the day's record, refunds and what is sent to the others. Pure calculations get rooms and
 * configurations made by hand. Where a rule depends on saved settings, a Sandbox surrounds it, and
 * where it depends on the clock, the profile or a dialog, a TestGame is launched and left on the
 * splash screen. The managers are singletons, so a test sets their fields first and then calls the
 * method that reads them.
 */
#include <gmock/gmock.h>

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "online/BattleManager.h"
#include "online/Ranking.h"
#include "online/connection/RkNetworkManager.h"
#include "online/result/BattleSettlement.h"
#include "platform/JsonFields.h"
#include "platform/PlayerPrefs.h"
#include "profile/ProfileHelper.h"
#include "support/LoggedEvents.h"
#include "support/TestGame.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr double Day = 24 * 3600;

TEST(BattleRules, RankingGoesByScoreThenPerfectsThenNameDescending) {
    RoomServerData room{.list_player_view = {{.user_name = "last", .score = 80},
                                             {.user_name = "anna", .perfect = 5, .score = 120},
                                             {.user_name = "Zoe", .perfect = 5, .score = 120},
                                             {.user_name = "best", .perfect = 7, .score = 120}}};
    // Three players share 120 points. "best" leads with 7 perfects, and the name decides between
    // the two with 5. Zoe comes before anna because case is ignored: by byte value the small a
    // (97) would rank above Z (90) in descending order.
    ComparePlayerWithScore::Sort(room);
    std::string order;
    for (const ServerPlayerView& player : room.list_player_view) order += player.user_name + " ";
    EXPECT_EQ(order, "best Zoe anna last ");
    EXPECT_EQ(makeWinsText(1, 2), "1 (33%)");
    // With no battles at all the division by zero has to be avoided.
    EXPECT_EQ(makeWinsText(0, 0), "0 (0%)");
}

TEST(BattleRules, TheRewardCountsWhoeverLeftWaitingAndRoundsHalvesToEven) {
    Sandbox sandbox;
    // Without a room there is nobody to count, so the reward is 0.
    EXPECT_EQ(BattleManager::CalculateVictoryReward(), 0);
    GameManager::Instance().configs.pecentRewardOnline = 0.75f;
    // Only the player with a status other than 0 counts: 1 player × 2 diamonds × 0.75 = 1.5, which
    // goes to the even 2. The three below give 3 × 2 × 0.75 = 4.5, which goes to the even 4.
    EXPECT_EQ(BattleManager::CalculateVictoryReward({.list_player_view = {{.game_status = 3}, {}}}), 2);
    EXPECT_EQ(BattleManager::CalculateVictoryReward(
                  {.list_player_view = {{.game_status = 1}, {.game_status = 2}, {.game_status = 2}}}),
              4);
    // A configuration beyond reason neither costs the winner nor overflows.
    GameManager::Instance().configs.pecentRewardOnline = -0.75f;
    EXPECT_EQ(BattleManager::CalculateVictoryReward({.list_player_view = {{.game_status = 3}, {}}}), 0);
    GameManager::Instance().configs.pecentRewardOnline = 3e38f;
    // Nobody counts here, so the result must be 0 however large the factor is.
    EXPECT_EQ(BattleManager::CalculateVictoryReward({.list_player_view = {{}, {}}}), 0);
    // Twice 3e38 is beyond the range of a float, so the reward has to be capped before it becomes
    // an int.
    EXPECT_EQ(BattleManager::CalculateVictoryReward({.list_player_view = {{.game_status = 3}, {}}}),
              1000000000);
    // In single precision 0.7 × 5 is 3.5, which goes to 4; in double precision it would be just below, and 3.
    GameManager::Instance().configs.pecentRewardOnline = 0.7f;
    GameManager::Instance().configs.rubyForOnline = 5;
    EXPECT_EQ(BattleManager::CalculateVictoryReward({.list_player_view = {{.game_status = 3}, {}}}), 4);
}

TEST(BattleRules, AGuestPlaysUnderTheDeviceIdInLowerCaseWithoutDashes) {
    Sandbox sandbox;
    // With no device ID set, 32 hexadecimal digits are drawn. They have to be kept, since the
    // second call must return the same guest.
    const std::string drawn = BattleManager::GetUserInfo().userId;
    EXPECT_THAT(drawn, testing::MatchesRegex("UserId_anr_[0-9a-f]{32}"));
    EXPECT_EQ(BattleManager::GetUserInfo().userId, drawn);
    // A device ID takes the place of the drawn one, and the dash at its end goes too.
    PlayerPrefs::Instance().SetString("device_unique_id", "AB-12-cD-");
    EXPECT_EQ(BattleManager::GetUserInfo().userId, "UserId_anr_ab12cd");
}

TEST(BattleRules, MissingExperienceFactorsTakeTheirDefaults) {
    GameConfigModel config;
    // Only the first factor is given, so the second and third places use defaults. Places outside
    // the list, such as 9 or -1, get the same share as the third.
    config.battleExpFactors = {1};
    for (const auto& [place, share] :
         {std::pair{0, 0.28f}, {1, 0.08f}, {2, 0.036f}, {9, 0.036f}, {-1, 0.036f}})
        EXPECT_NEAR(BattleExperience(place, config), share, 1e-6) << place;
}

TEST(BattleRules, TheDaysRecordIsReadLeniently) {
    // A record holds the date, a battle count, whether the reward was claimed and a further count
    // that is added: 3 + 2 = 5. The last part may be absent. Another day's date or an unreadable
    // count drops the whole record, including the claim.
    const std::tuple<const char*, int, bool> cases[] = {{"2025-03-14_3_True_2", 5, true},
                                                        {"2025-03-14_4_False", 4, false},
                                                        {"2025-03-13_9_True_1", 0, false},
                                                        {"2025-03-14_x_True", 0, false},
                                                        {"nonsense", 0, false}};
    Sandbox sandbox;
    for (const auto& [record, battles, claimed] : cases) {
        PlayerPrefs::Instance().SetString("DailyBattleReward", record);
        // The manager works on what it has read before, so the new record counts only after a
        // reload.
        BattleManager::Instance().Reload();
        EXPECT_EQ(BattleManager::Instance().TodayBattles(), battles) << record;
        EXPECT_EQ(BattleManager::Instance().DailyRewardClaimed(), claimed) << record;
    }
}

TEST(BattleRules, TheDaysRewardIsPaidOnceADayEvenWhenPlayRunsPastMidnight) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    BattleManager& battles = BattleManager::Instance();
    const int before = ProfileHelper::Instance().CurrentDiamond();
    for (int day = 1; day <= 2; ++day) {
        for (int battle = 1; battle <= 6; ++battle) {
            battles.OnBattlePlayed();
            battles.ClaimDailyReward();
            // The comparison counts as 1 up to the fourth battle. On day 2 the fourth battle gives
            // 20 × (2 - 1) = 20, the fifth 20 × 2 = 40, and the sixth adds nothing although the
            // claim is made again.
            EXPECT_EQ(ProfileHelper::Instance().CurrentDiamond() - before, 20 * (day - (battle < 5)));
        }
        EXPECT_EQ(CountEvents(game, "MP Daily Battle Count"), day);
        // Moves the clock on without a pause, so the next battle itself has to notice that a new
        // day has begun.
        game.host.Pass(Day);
    }
    // The clock already shows the day after, but no battle has been played since, so the record
    // still carries the second day's date.
    EXPECT_EQ(PlayerPrefs::Instance().GetString("DailyBattleReward"), "2025-03-15_6_True_0");
    // Coming back from a pause also looks at the date, and the count starts again from 0.
    game.PauseFor(1);
    EXPECT_EQ(battles.TodayBattles(), 0);
}

TEST(BattleRules, APlayerWhoCannotPayTheStakeIsOfferedAVideo) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    // One diamond is less than the stake of two, so joining brings up the offer instead of a
    // connection.
    ProfileHelper::Instance().SetCurrentDiamond(1);
    BattleManager::Instance().JoinBattle();
    game.Press("MessageInviteFriends/no");
    // The video pays 20 on top of the one diamond left, and 30 seconds is the most it may take.
    EXPECT_TRUE(game.WaitUntil([] { return ProfileHelper::Instance().CurrentDiamond() == 21; }, 30));
    EXPECT_FALSE(game.Logged("Start connect"));
}

TEST(OnlineFrontEnd, OnlyAPlayerStillInTheRunningMayBeRefunded) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    RkNetworkManager& network = RkNetworkManager::Instance();
    const ServerPlayerView other{.sid = "other"}, out{.sid = "me", .game_status = 2},
        running{.sid = "me", .game_status = 1};
    const std::pair<std::vector<ServerPlayerView>, bool> cases[] = {
        {{out, other}, true}, {{other, out}, false}, {{other, running}, true}, {{}, false}};
    for (const auto& [players, refundable] : cases) {
        // The disconnect leaves no room behind, so the session ID and the players are filled in
        // anew for each case.
        network.SID = "me";
        network.Room.list_player_view = players;
        // The flag is read straight after this call, so the message has to be handled before
        // DispatchMessage returns.
        MessageBus::Instance().DispatchMessage({MessageBusType::Evt_Online_Disconnect});
        EXPECT_EQ(network.IsCanBackupRuby, refundable);
        EXPECT_FALSE(network.Room.Exists());
    }
}

TEST(OnlineFrontEnd, SendsOnlyNewsAndNothingAfterTheEnd) {
    Sandbox sandbox;
    RkNetworkManager& network = RkNetworkManager::Instance();
    std::map<std::string, int> notes, otherNotes;
    EXPECT_FALSE(network.CheckNewSync(1, 0, 0, 0, 0, notes));
    EXPECT_TRUE(network.CheckNewSync(1, 1, 0, 0, 0, notes));
    network.syncMeData.notes = &notes;
    notes["3"] = 1;
    // The last state keeps a pointer to this very map, so an entry added to it is not news. The 1
    // accepted above was not recorded either: the check itself stores nothing, and 0 still
    // matches.
    EXPECT_FALSE(network.CheckNewSync(1, 0, 0, 0, 0, notes));
    EXPECT_TRUE(network.CheckNewSync(1, 0, 0, 0, 0, otherNotes));
    // A status of 2 means the player is out, and from then on even a changed value is not sent.
    network.syncMeData.status = 2;
    EXPECT_FALSE(network.CheckNewSync(1, 9, 0, 0, 0, notes));
}

TEST(OnlineFrontEnd, TheJsonLoginCarriesTheClientsVersion) {
    // Compares the whole text, so the order of the fields matters too, and a missing session is
    // sent as null instead of being left out.
    EXPECT_EQ(ToJson(RequestLogin("u1", "n")).Dump(),
              R"({"user_id":"u1","user_name":"n","session_id":null,"version_client":20161115,"type":10})");
}

}  // namespace
}  // namespace Tovrenix::Melodrift
