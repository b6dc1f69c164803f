/*
 * Handles all the given levels in one popup. OnSet applies each level and shows the summed reward,
 * but only remembers the songs; OnClickCollect unlocks them and then saves.
 */
#include "screens/progress/PopUpLevelUpScene.h"

#include "core/audio/AudioEffect.h"
#include "core/data/GameManager.h"
#include "kit/dialogs/Payload.h"
#include "profile/LevelUpProgress.h"
#include "profile/ProfileHelper.h"
#include "profile/SaturatingAdd.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

PopUpLevelUpScene::PopUpLevelUpScene() {
    layout.collect.onClick.Connect(this, &PopUpLevelUpScene::OnClickCollect);
}

void PopUpLevelUpScene::OnSet(const std::any& data) {
    AudioEffect::Instance().PlaySound(AudioEffect::levelUpSound);
    std::vector<int> levelUps;
    if (!TakePayload(data, levelUps, name) || levelUps.empty()) return Dismiss();

    int diamonds = 0;
    for (const int level : levelUps) {
        // The sum stops at the limit of int instead of overflowing.
        diamonds = SaturatingAdd(diamonds, LevelUpProgress::RewardOf(level));
        LevelUpProgress::Instance().OnLevelUp(level);
    }
    layout.ShowLevel(ProfileHelper::Instance().Level(), diamonds);
    songsToUnlock = GameManager::Instance().StoreData().GetSongDataModelByLevel(levelUps.front());
    // No rows are added here, so the body grows by the caption's 76 alone.
    if (!songsToUnlock.empty()) layout.ShowUnlocks(Text::Key("level_up_songs"), 0);
}

void PopUpLevelUpScene::OnClickCollect() {
    // The unlocking below must run once, though both the button and the back key lead here. It
    // also stops a popup that OnSet dismissed.
    if (IsDismissed()) return;
    Dismiss();
    for (const SongPtr& song : songsToUnlock) SongManager::Instance().UnlockSong(song);
    ProfileHelper::Instance().MarkUserDataChanged();
    // The save comes last, so that it follows every unlock.
    ProfileHelper::Instance().SaveLocalUserData();
}

}  // namespace Tovrenix::Melodrift
