/*
 * Shows one song together with the player's record of it and turns taps into signals. Set stores
 * the song and calls Refresh, which looks the record up once and hands it to the steps that paint
 * the row. A null record means the player does not have the song, and hides the marks, the
 * favourite button and the endless button. Playing and changing the favourite are left to the
 * listeners.
 */
#include "screens/songlist/SongItemView.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "kit/Motion.h"
#include "profile/LivesManager.h"
#include "profile/ProfileHelper.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int StarsForEndless = 3;

// With filled = 2, places 0 and 1 show the filled mark and place 2 the empty one. Below 0 counts
// as none, above 3 as all.
void ShowAchievements(int filled, const Node& group) {
    for (int i = 0; i < 3; ++i) {
        group.Children()[2 * i]->SetActive(i < filled);
        group.Children()[2 * i + 1]->SetActive(i >= filled);
    }
}

}  // namespace

SongItemView::SongItemView() {
    // A tap anywhere on the card plays the song just as the play button does.
    ui.card.onClick.Connect(*this, [this] { Select(false); });
    ui.btnPlaySong.onClick.Connect(*this, [this] { Select(false); });
    ui.btnEndless.onClick.Connect(*this, [this] { Select(true); });
    ui.favoritebtn.onClick.Connect(this, &SongItemView::OnSongFavoriteItemClicked);
}

// The song must not be null, since it is read at once.
void SongItemView::Set(int number, SongPtr shown) {
    index = number;
    song = std::move(shown);
    // Read from the member, because the parameter has been moved from.
    name = song->storeID;
    Refresh();
}

void SongItemView::Refresh() {
    const PlayerSong* songRecord = Record();
    RefreshSongInfo();
    RefreshLockStatus(songRecord);
    ShowStarsOrCrowns(songRecord);
}

PlayerSong* SongItemView::Record() const {
    return ProfileHelper::Instance().GetSong(song->storeID);
}

void SongItemView::RefreshSongInfo() {
    ui.lbSongTitle.SetText(song->name);
    ui.lbAuthor.SetText(song->author);
    ui.lbIndex.SetText(Text::Number(index));
    // Covers share one ID and would all look alike, so they are painted by row number.
    ui.PaintCover(song->ID == SongDataModel::CoverID ? index : song->ID);
    ui.bannerHot.SetActive(song->type == SongItemType::Hot);
    ui.bannerNew.SetActive(song->type == SongItemType::New);
}

void SongItemView::RefreshLockStatus(const PlayerSong* songRecord) {
    ui.favoritebtn.SetActive(songRecord);
    ui.favoritebtnActive.SetActive(songRecord && songRecord->favorite);
    ui.ShowEndless(songRecord && songRecord->stars >= StarsForEndless);
    // Without marks the two lines of words sit in the middle.
    ui.words.shift.y = songRecord ? 0 : 28;
}

// The first crown replaces the stars by crowns; without a record neither group shows.
void SongItemView::ShowStarsOrCrowns(const PlayerSong* songRecord) {
    ui.crownImages.SetActive(songRecord && songRecord->crowns > 0);
    ui.starImages.SetActive(songRecord && songRecord->crowns <= 0);
    if (!songRecord) return;
    ShowAchievements(songRecord->crowns, ui.crownImages);
    ShowAchievements(songRecord->stars, ui.starImages);
}

void SongItemView::Select(bool endless) {
    // Taps are ignored while a song loads. SongListView::OnEnable clears this flag when a list is
    // shown again.
    if (SongManager::Instance().LoadingSong) return;
    // Without a life the song does not start, and the flag must not wait for the next one that does.
    GameManager::Instance().SessionData().endless = endless && LivesManager::Instance().CanPlaySong();
    OnSongSelected.Emit(*this);
}

void SongItemView::OnSongFavoriteItemClicked() {
    if (PlayerSong* songRecord = Record()) {
        // Listeners receive the record itself, so the log below reports the favourite state as
        // they left it.
        OnToogleFavorite.Emit(*songRecord, song);
        AnalyticsHelper::Instance().LogFavorite(song->name, songRecord->favorite);
        Motion::PopIn(ui.favoritebtnActive);
    }
    // Looks the record up again, so the heart ends up matching it.
    Refresh();
}

}  // namespace Tovrenix::Melodrift
