/*
 * Searches players' covers by name and lists the answers as songs. Submitting the field or
 * pressing the button dims the list, shows the spinner and sends the field's text. The answer, or
 * its absence, ends in ShowCovers, which refills the search songs in SongManager and calls the
 * base class's Refresh to copy them into rows.
 */
#include "screens/songlist/CoverSearchView.h"

#include "composer/covers/UploadUserContentManager.h"
#include "engine/base/Log.h"
#include "kit/IconButton.h"
#include "kit/Spinner.h"
#include "kit/TextField.h"
#include "platform/JsonFields.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

// Also the side of the square search button and, with a gap, the top inset of the list.
constexpr float FieldHeight = 120;

/// Null for a cover that could not be played.
SongPtr SongOfCover(const EachCoverData& cover) {
    // ShowCovers skips a null.
    if (cover.tick_per_tile < 1 || cover.song_id.empty()) return nullptr;
    auto song = std::make_shared<SongDataModel>();
    // Every cover gets this same ID, so only storeID tells two covers apart.
    song->ID = SongDataModel::CoverID;
    song->name = cover.song;
    song->author = cover.artist.empty() ? "Unknown" : cover.artist;
    song->storeID = cover.song_id;
    song->pricePrimary = 99;
    song->starsToUnlock = song->LvToUnlock = -1;
    song->maxBPM = static_cast<float>(cover.max_bpm);
    song->ticksPerTile = cover.tick_per_tile;
    song->speedModifier = song->battleSpeedFactor = 1;
    // SongListSceneController::ScrollToSong finds the tab by this value.
    song->category = static_cast<int>(SongTab::Search);
    return song;
}

}  // namespace

CoverSearchView::CoverSearchView()
    : SongListView(SongTab::Search),
      songNameInput(Add<TextField>(
          Place::TopLeft({Theme::ContentWidth - FieldHeight - Theme::Gap, FieldHeight}, {Theme::Margin, 0}),
          "searchName", Text::Key("songs_search_hint"))),
      message(Add<EmptyState>(Place::Centre(EmptyState::DefaultSize), "search",
                              Text::Key("songs_search_invitation"))),
      waiting(AddInactive<Spinner>(Place::Centre(Spinner::DefaultSize))) {
    // From here on the base class's Refresh shows the message when there are no songs and hides it
    // otherwise.
    lblMessage = &message;
    list.place = Place::Inset(Theme::Margin, FieldHeight + Theme::Gap, Theme::Margin, 0);
    Add<IconButton>(Place::TopRight({FieldHeight, FieldHeight}, {Theme::Margin, 0}), "search", "search",
                    Theme::Violet)
        .onClick.Connect(this, &CoverSearchView::OnSearchSong);
    // The submitted text is dropped because OnSearchSong reads the field itself, as it must for
    // the button.
    songNameInput.onSubmit.Connect(*this, [this](const std::string&) { OnSearchSong(); });
}

void CoverSearchView::OnSearchSong() {
    waiting.SetActive(true);
    // Alpha hides the message here, since whether it is active is for Refresh to decide.
    message.alpha = 0;
    list.alpha = 0.3f;
    // This must come before the new guard is taken, so that a late answer to an earlier search
    // cannot overwrite this one.
    search.Renew();
    const auto onAnswer = [this](const std::optional<ResponseGetListCoverByName>& answer) {
        if (answer) Log::Info("GetListCoverDataByName finish: {}", ToJson(*answer).Dump());
        // A missing answer becomes an empty list and so looks like a search that found nothing.
        ShowCovers(answer ? answer->data : std::vector<EachCoverData>());
    };
    UploadUserContentManager::Instance().GetListCoverDataByName(songNameInput.Value(),
                                                                Guard(search.Guard(onAnswer)));
}

void CoverSearchView::ShowCovers(const std::vector<EachCoverData>& covers) {
    SongManager& catalogue = SongManager::Instance();
    catalogue.ClearSearchSong();
    for (const EachCoverData& cover : covers) {
        Log::Info("Data: {} | {} | {}", cover.song, cover.artist, cover.song_id);
        if (SongPtr song = SongOfCover(cover)) catalogue.AddSearchSong(std::move(song));
    }
    waiting.SetActive(false);
    message.alpha = list.alpha = 1;
    // Replaces the opening invitation for good. Refresh comes last because it copies the
    // category's songs, which must be complete by then.
    message.message.SetText(Text::Key("songs_search_nothing"));
    Refresh();
}

}  // namespace Tovrenix::Melodrift
