/*
 * Handles one level per popup and passes the remaining levels to a new popup of the same kind.
 * OnSet applies the level, shows its reward and unlocks its songs at once, so collecting only
 * closes the sheet and picks what comes next. Playing a song from the list leaves by another way,
 * which drops the pending battle.
 */
#include "screens/progress/LevelUpPopup.h"

#include "analytics/AnalyticsHelper.h"
#include "core/audio/AudioEffect.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "kit/Motion.h"
#include "kit/dialogs/Payload.h"
#include "online/BattleManager.h"
#include "profile/DailyRewardManager.h"
#include "profile/LevelUpProgress.h"
#include "profile/ProfileHelper.h"
#include "songs/catalogue/LevelSongs.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

LevelUpPopup::LevelUpPopup() {
    layout.collect.onClick.Connect(this, &LevelUpPopup::OnClickCollect);
}

void LevelUpPopup::OnSet(const std::any& data) {
    AudioEffect::Instance().PlaySound(AudioEffect::levelUpSound);
    // Data of the wrong type or an empty list closes the popup. onsetFinish then stays false, so
    // the collect handler does nothing.
    if (!TakePayload(data, levelUps, name) || levelUps.empty()) return Leave();

    const int level = levelUps.front();
    // With levels 4 and 5, this popup handles 4 and keeps 5 for the next one.
    levelUps.erase(levelUps.begin());
    LevelUpProgress::Instance().OnLevelUp(level);
    layout.ShowLevel(ProfileHelper::Instance().Level(), LevelUpProgress::RewardOf(level));
    UnlockSongs(level);
    onsetFinish = true;
}

void LevelUpPopup::UnlockSongs(int level) {
    const SongList songs = UnlockSongsOfLevel(level);
    // Saving and refreshing come before the early return, so they also happen for a level without
    // songs.
    ProfileHelper::Instance().SaveLocalUserData();
    SongManager::Instance().RefreshMySongs();
    if (songs.empty()) return;

    layout.ShowUnlocks(Text::Key("level_up_songs"), static_cast<int>(songs.size()));
    for (const SongPtr& song : songs)
        layout.AddSong(song).onLeave.Connect(this, &LevelUpPopup::OnSongItemClicked);
    MessageBus::Annouce({MessageBusType::SongUnlocked, songs.front()});
}

void LevelUpPopup::OnClickCollect() {
    // The back key comes here too, and a second call must not open the next step twice.
    if (!onsetFinish || IsDismissed()) return;
    Leave();
    if (const MenuBar* menu = SceneManager::Instance().MainMenu())
        Motion::FlyRewards("diamond", 8, layout.reward.CanvasBounds().Centre(), menu->DiamondsPosition());

    // Exactly one branch runs. Further levels go first, so the battle or the daily reward waits
    // for the last popup.
    if (!levelUps.empty()) {
        SceneManager::Instance().OpenPopup(Scenes::LevelUpPopUp, levelUps);
    } else if (BattleManager::Instance().goingToBattle) {
        AnalyticsHelper::Instance().LogBattleLobbyOpen("Replay");
        BattleManager::Instance().Replay();
    } else if (GameManager::Instance().SessionData().playMode == GAME_PLAY_MODE::NORMAL) {
        DailyRewardManager::Instance().CheckFirstReward();
    }
}

void LevelUpPopup::OnSongItemClicked() {
    BattleManager::Instance().goingToBattle = false;
    Leave();
}

void LevelUpPopup::Leave() {
    layout.blocker.SetActive(true);
    Dismiss();
}

}  // namespace Tovrenix::Melodrift
