/*
 * Runs the two list views behind the tabs, one fed by a controller for the overall board and one
 * by a list of song boards. `Show` requests the data: if it is ready the view refreshes at once,
 * otherwise a spinner replaces the list until a loaded event leads to `Refresh`. That event is
 * connected in `OnEnable`, so `Show` activates the view before it makes the request. The rows own
 * no records; a callback fills each one by its index when the list shows it.
 */
#include "services/leaderboards/ui/LeaderboardViews.h"

#include <algorithm>
#include <cmath>

#include "core/bus/MessageBus.h"
#include "kit/Kit.h"
#include "kit/Motion.h"
#include "services/leaderboards/LeaderboardController.h"
#include "services/leaderboards/SongLeaderboardList.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int VisibleRows = 5;
constexpr float CentringSeconds = 0.9f;

template <class Row>
RecycledList<Row>& AddList(Node& view) {
    return view.AddInactive<RecycledList<Row>>(Place::Fill(), "rows", Row::Height, Row::Gap);
}

Node& AddSpinner(Node& view) {
    Node& spinner = view.AddInactive<Spinner>(Place::Centre(Spinner::DefaultSize));
    spinner.name = "loading";
    return spinner;
}

/// The board is looked up each time, because a load can replace it while the list is shown.
template <class Row, class Record>
void FillRow(Row& row, const Ranking<Record>* board, int index) {
    // An index past the end of a shorter new board, or no board at all, makes the row transparent
    // instead of leaving old content visible. `board->rank` is the rank of the first record: if it
    // is 11, index 4 shows rank 15.
    const bool exists = board && index < std::ssize(board->records);
    row.alpha = exists ? 1 : 0;
    if (exists) row.InitUI(board->records[index], index + board->rank);
}

void Reveal(RecycledListBase& list, std::size_t rows) {
    // Read before the list is activated, so that only a list coming into view slides in and a
    // refresh of a visible one does not replay the motion.
    const bool wasHidden = !list.IsActiveSelf();
    list.SetActive(true);
    list.SetCount(static_cast<int>(rows));
    if (wasHidden) Motion::SlideIn(list, 0, {0, 40});
}

}  // namespace

LeaderboardView::LeaderboardView(LeaderboardController& controller)
    : leaderboardController(controller),
      listView(AddList<LeaderboardItemView>(*this)),
      loadingAnimation(AddSpinner(*this)) {
    listView.onRowShown.Connect(*this, [this](LeaderboardItemView& row, int index) {
        FillRow(row, leaderboardController.Leaderboard(), index);
    });
}

void LeaderboardView::OnEnable() {
    leaderboardController.OnLoaded.Connect(WhileActive(), [this](const LeaderboardModel&) { Refresh(); });
}

void LeaderboardView::Show() {
    SetActive(true);
    if (leaderboardController.RequestData()) return Refresh();
    loadingAnimation.SetActive(true);
    listView.SetActive(false);
}

void LeaderboardView::Refresh() {
    loadingAnimation.SetActive(false);
    const LeaderboardModel* board = leaderboardController.Leaderboard();
    // With no board, both the spinner and the list are off and the view stays empty.
    if (!board) return listView.SetActive(false);
    Reveal(listView, board->records.size());
    // No glide when all rows count as visible, or when the list is already scrolled further than
    // five rows. An offset of 5.4 rows rounds to 5 and still glides; 5.6 rounds to 6 and stays
    // put.
    if (listView.Count() <= VisibleRows || std::lround(listView.Offset() / listView.Pitch()) > VisibleRows)
        return;

    // Glide to the middle, but never so that the player's own row is cut off.
    const float middle = listView.Pitch() * static_cast<float>(listView.Count() - VisibleRows) / 2;
    // Example in row pitches, with 50 rows and a view five high: the middle is 22.5. For index 40
    // `showsOwn` is 36, so the list goes to 36 and the own row is the last in view. For index 3
    // `ownTop` caps the target at 3, so the own row is the first.
    const float ownTop = listView.Pitch() * static_cast<float>(board->myIndex);
    const float showsOwn = ownTop + listView.Pitch() - listView.Size().y;
    listView.ScrollTo(std::min(std::max(middle, showsOwn), ownTop), CentringSeconds);
}

SongLeaderboardView::SongLeaderboardView(SongLeaderboardList& list)
    : leaderboardList(list),
      listView(AddList<SongLeaderboardItemView>(*this)),
      loadingAnimation(AddSpinner(*this)),
      errorPanel(AddInactive<EmptyState>(Place::Centre(EmptyState::DefaultSize), "cloud_off",
                                         Text::Key("leaderboard_error"))) {
    errorPanel.name = "error";
    // `songId` is read when a row is shown, not when this is connected, so a song given later
    // through `Init` takes effect.
    listView.onRowShown.Connect(*this, [this](SongLeaderboardItemView& row, int index) {
        FillRow<SongLeaderboardItemView, SongRecord>(row, leaderboardList.GetLeaderboard(songId), index);
    });
}

void SongLeaderboardView::OnEnable() {
    MessageBus::Instance().Subscribe(leaderboardList.OnLeaderboardLoadedMessage(), WhileActive(),
                                     [this] { OnLoaded(); });
}

void SongLeaderboardView::Show() {
    if (songId.empty()) return;
    SetActive(true);
    errorPanel.SetActive(false);
    if (leaderboardList.RequestData(songId)) return Refresh();
    loadingAnimation.SetActive(true);
    listView.SetActive(false);
}

// There are three outcomes. If the last request was for another song, `Show` asks again for ours;
// if ours is still loading, the spinner stays; if ours has ended, `Refresh` shows the board or the
// error.
void SongLeaderboardView::OnLoaded() {
    // A list runs one request at a time, so ours was not sent while another song's was running.
    if (leaderboardList.RequestedSong() != songId)
        Show();
    else if (!leaderboardList.Loading())
        Refresh();
}

void SongLeaderboardView::Refresh() {
    loadingAnimation.SetActive(false);
    const SongLeaderboard* board = leaderboardList.GetLeaderboard(songId);
    // The error stands for a finished request that left no board. A board with no records is not
    // an error and gives an empty list.
    errorPanel.SetActive(!board);
    if (!board) return listView.SetActive(false);
    Reveal(listView, board->records.size());
    listView.ScrollTo(0);
}

}  // namespace Tovrenix::Melodrift
