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
#include "profile/SaturatingAdd.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::size_t MostSongsPerLevel = 3;

int RewardOf(int level) {
    const ConfigUserLevelItem* row = GameManager::Instance().configUserLevel.GetConfigUserByLevel(level);
    return row ? row->RewardRuby : 0;
}

SongList SongsOf(int level) {
    return GameManager::Instance().StoreData().GetSongDataModelByLevel(level);
}

void UnlockAndSave(const SongList& songs) {
    for (const SongPtr& song : songs) SongManager::Instance().UnlockSong(song);
    ProfileHelper::Instance().MarkUserDataChanged();
    ProfileHelper::Instance().SaveLocalUserData();
}

}  // namespace

LevelUpPopup::LevelUpPopup() {
    layout.collect.onClick.Connect(this, &LevelUpPopup::OnClickCollect);
}

void LevelUpPopup::OnSet(const std::any& data) {
    AudioEffect::Instance().PlaySound(AudioEffect::levelUpSound);
    if (!TakePayload(data, levelUps, name) || levelUps.empty()) return Leave();

    const int level = levelUps.front();
    levelUps.erase(levelUps.begin());
    LevelUpProgress::Instance().OnLevelUp(level);
    layout.ShowLevel(ProfileHelper::Instance().Level(), RewardOf(level));
    UnlockSongs(level);
    onsetFinish = true;
}

void LevelUpPopup::UnlockSongs(int level) {
    SongList songs = SongsOf(level);
    if (songs.size() > MostSongsPerLevel) songs.resize(MostSongsPerLevel);
    UnlockAndSave(songs);
    SongManager::Instance().RefreshMySongs();
    if (songs.empty()) return;

    layout.ShowUnlocks(Text::Key("level_up_songs"), static_cast<int>(songs.size()));
    for (const SongPtr& song : songs)
        layout.AddSong(song).onLeave.Connect(this, &LevelUpPopup::OnSongItemClicked);
    MessageBus::Annouce({MessageBusType::SongUnlocked, songs.front()});
}

void LevelUpPopup::OnClickCollect() {
    if (!onsetFinish || IsDismissed()) return;
    Leave();
    if (const MenuBar* menu = SceneManager::Instance().MainMenu())
        Motion::FlyRewards("diamond", 8, layout.reward.CanvasBounds().Centre(), menu->DiamondsPosition());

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

PopUpLevelUpScene::PopUpLevelUpScene() {
    layout.collect.onClick.Connect(this, &PopUpLevelUpScene::OnClickCollect);
}

void PopUpLevelUpScene::OnSet(const std::any& data) {
    AudioEffect::Instance().PlaySound(AudioEffect::levelUpSound);
    std::vector<int> levelUps;
    if (!TakePayload(data, levelUps, name) || levelUps.empty()) return Dismiss();

    int diamonds = 0;
    for (const int level : levelUps) {
        diamonds = SaturatingAdd(diamonds, RewardOf(level));
        LevelUpProgress::Instance().OnLevelUp(level);
    }
    layout.ShowLevel(ProfileHelper::Instance().Level(), diamonds);
    songsToUnlock = SongsOf(levelUps.front());
    if (!songsToUnlock.empty()) layout.ShowUnlocks(Text::Key("level_up_songs"), 0);
}

void PopUpLevelUpScene::OnClickCollect() {
    if (IsDismissed()) return;
    Dismiss();
    UnlockAndSave(songsToUnlock);
}

}  // namespace Tovrenix::Melodrift
