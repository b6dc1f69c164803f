/*
 * Shows the song that is free for a limited time and lets it be played until the time is up.
 * Enabling looks the song up in the store's list, fills the labels and closes the popup if there
 * is no song.
 */
#include "screens/rewards/DailyFreeSongPopup.h"

#include "core/data/GameManager.h"
#include "profile/DailyRewardManager.h"
#include "screens/rewards/FreeSongTime.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

DailyFreeSongPopup::DailyFreeSongPopup() {
    ui.playButton.onClick.Connect(this, &DailyFreeSongPopup::Play);
}

void DailyFreeSongPopup::OnEnableFS() {
    ui.title.SetText(Text::Key("357").With(GameConfigs().freeSongHours));
    if (const auto free = DailyRewardManager::Instance().FreeSongLimitedTime())
        song = SongManager::FindSong(free->storeID, GameManager::Instance().StoreData().listAllSongs);
    if (!song) return Dismiss();
    ui.titleLabel.SetText(song->name);
    ui.authorLabel.SetText(song->author);
    ShowTime();
}

// Read from the calendar and not counted in frames, so that a pause uses the time up too.
void DailyFreeSongPopup::ShowTime() {
    const int secondsRemaining = DailyRewardManager::Instance().FreeSongSecondsRemaining();
    ShowFreeSongTime(ui.timeLabel, secondsRemaining);
    // The button goes dead at zero seconds, so an expired offer cannot be played from here.
    ui.playButton.SetEnabled(song && secondsRemaining > 0);
}

void DailyFreeSongPopup::Play() {
    // Clears a leftover endless flag, so that the free song starts as a normal game.
    GameManager::Instance().SessionData().endless = false;
    SongManager::Instance().TryToPlay(song, "DailyFreeSongPopup");
}

}  // namespace Tovrenix::Melodrift
