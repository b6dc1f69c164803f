/*
 * Shows the songs of one category in a recycled list. Refresh copies the category's songs, lays
 * them out with SongRows and sets the row count; the list then asks OnSongItemNeedInitialized to
 * fill each row it shows. Positions in the list and indices into songs differ once special rows
 * stand among the songs, so SongRows converts between them.
 */
#include "screens/songlist/SongListView.h"

#include <algorithm>

#include "core/data/GameManager.h"
#include "kit/EmptyState.h"
#include "kit/Motion.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {

SongListView::SongListView(SongTab tab)
    : list(Add<RecycledList<SongListRow>>(Place::Inset(Theme::Margin, 0, Theme::Margin, 0), "songs",
                                          SongItemLayout::Height, Theme::Gap)),
      tab(tab) {
    // Signals are connected once per created row, while filling happens each time a row is shown,
    // so reuse does not connect them twice.
    list.onRowCreated.Connect(this, &SongListView::Initialize);
    list.onRowShown.Connect(this, &SongListView::OnSongItemNeedInitialized);
    if (tab == SongTab::Favorite)
        lblMessage = &Add<EmptyState>(Place::Centre(EmptyState::DefaultSize, {0, -60}), "favorite_border",
                                      Text::Key("songs_no_favorites"));
}

SongCategory& SongListView::Category() const {
    return SongManager::Instance().Category(tab);
}

void SongListView::OnEnable() {
    // Rows ignore taps while this flag is set, so it is cleared when the list appears.
    SongManager::Instance().LoadingSong = false;
    Refresh();

    constexpr float Stagger = 0.04f;
    // The topmost visible row starts at once and each one below it 0.04 later: with first = 5, row
    // 7 waits 0.08.
    const int first = static_cast<int>(list.Offset() / list.Pitch());
    list.ForEachShownRow(
        [=](SongListRow& row, int position) { Motion::SlideIn(row, (position - first) * Stagger); });
}

void SongListView::Refresh() {
    SongCategory& category = Category();
    songs = category.Songs();
    const int count = static_cast<int>(songs.size());
    // Special rows appear in the Main tab only.
    rows = tab == SongTab::Main ? SongRows(count, GameManager::Instance().GameConfigs().indexNativeAds)
                                : SongRows(count);
    if (lblMessage) lblMessage->SetActive(songs.empty());
    // Reading the mark also clears it, so the list jumps to the top once per change and otherwise
    // keeps its place.
    if (std::exchange(category.IsModified, false)) list.ScrollTo(0);
    // songs and rows must both be set by now, since filling a row reads them.
    list.SetCount(rows.Count());
}

void SongListView::ScrollToSong(const SongDataModel& song) {
    const auto found = std::ranges::find(songs, song.storeID, &SongDataModel::storeID);
    // A song that is not in this tab leads to the top row.
    list.ScrollToRow(found == songs.end() ? 0 : rows.PositionOfSong(static_cast<int>(found - songs.begin())));
}

void SongListView::Initialize(SongListRow& row) {
    // The song is read at the time of the tap, so a reused row plays the one it shows then.
    row.item.OnSongSelected.Connect(
        *this, [](SongItemView& item) { SongManager::Instance().TryToPlay(item.Song(), "SongList"); });
    row.item.OnToogleFavorite.Connect(*this, [](PlayerSong& record, const SongPtr& song) {
        SongManager::Instance().ToggleFavorite(record, song);
    });
}

void SongListView::OnSongItemNeedInitialized(SongListRow& row, int position) {
    // The row may still show its earlier content. An empty slot, and the padding outside the Main
    // tab, stay blank after this.
    row.Clear();
    const auto [kind, song] = rows.At(position);
    // The index counts from 0, the number shown from 1.
    if (kind == SongRows::Kind::Song) row.ShowSong(song + 1, songs[song]);
    if (kind == SongRows::Kind::CrossPromotion) row.ShowCrossPromotion();
    if (kind == SongRows::Kind::Padding && tab == SongTab::Main) row.ShowMoreSongs();
}

}  // namespace Tovrenix::Melodrift
