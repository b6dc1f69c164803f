/*
 * Books a battle's win, loss and experience in the profile. Each method sets its own flag first
 * and returns if it was set already; otherwise it changes the profile and then calls Save, so one
 * save covers the whole entry. BattleExperience works out the amount for AddExp from the place and
 * the game configuration.
 */
#include "online/result/BattleSettlement.h"

#include "analytics/FirebaseHelper.h"
#include "core/data/GameManager.h"
#include "platform/PlayerPrefs.h"
#include "profile/LevelUpProgress.h"
#include "profile/ProfileHelper.h"
#include "profile/SaturatingAdd.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int LastPlace = 3;

/// With the settings store, which holds the battle's counts towards the next level.
void Save() {
    ProfileHelper::Instance().MarkUserDataChanged();
    ProfileHelper::Instance().SaveLocalUserData();
    PlayerPrefs::Instance().Save();
}

}  // namespace

float BattleExperience(int place, const GameConfigModel& config) {
    // Places outside 0 to 3 use the last row, so -1, the place of a player who is not listed,
    // earns as much as place 3.
    const std::size_t row = place < 0 || place > LastPlace ? LastPlace : place;
    const float bases[] = {config.receivedExpForStar + config.FirstExpForCrown + 2 * config.FirstExpForStar,
                           2 * config.FirstExpForStar, config.receivedExpForStar + config.FirstExpForStar,
                           config.receivedExpForStar + config.FirstExpForStar};
    const std::vector<float>& factors = config.battleExpFactors;
    // With two configured factors, place 1 uses the configured one and place 2 that of a default
    // GameConfigModel.
    return bases[row] * (row < factors.size() ? factors[row] : GameConfigModel().battleExpFactors[row]);
}

void BattleSettlement::OnMeWon(int reward) {
    if (std::exchange(imWon, true)) return;
    ProfileHelper& profile = ProfileHelper::Instance();
    profile.SetBattleRating(1);
    profile.SetWins(SaturatingAdd(profile.Wins(), 1));
    FirebaseHelper::SetNumWins(profile.Wins());
    profile.AddDiamonds(reward);
    Save();
}

// Books the rating and the count of losses but takes no diamonds.
void BattleSettlement::OnMeLost() {
    if (std::exchange(imLost, true)) return;
    ProfileHelper& profile = ProfileHelper::Instance();
    profile.SetBattleRating(0);
    profile.SetLoses(SaturatingAdd(profile.Loses(), 1));
    FirebaseHelper::SetNumLoses(profile.Loses());
    Save();
}

bool BattleSettlement::AddExp(int place) {
    const SongPtr song = GameManager::Instance().SessionData().song;
    // The flag is set before the song is checked, so a call without a song uses up the one
    // attempt.
    if (std::exchange(expAdded, true) || !song) return false;
    const int levels = LevelUpProgress::Instance().AddExp(*song, BattleExperience(place, GameConfigs()));
    Save();
    return levels > 0;
}

}  // namespace Tovrenix::Melodrift
