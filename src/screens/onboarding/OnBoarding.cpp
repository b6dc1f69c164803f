/*
 * Greets a new player with a timed series of texts and then offers a first song. While the texts
 * run, OnShow has already prepared either a short list of songs or a single drawn one, and curSong
 * being null tells ShowOffer to present the list. For the drawn song, PlayCurSong fades the tune
 * out and starts the song, or brings the offer back.
 */
#include "screens/onboarding/OnBoarding.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "screens/progress/UnlockSongItemView.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

/// Seconds
constexpr float TuneFadeTime = 1;
constexpr std::size_t MostListedSongs = 3;

/// The drawn one of the configuration's first songs; when the catalogue lacks it, the first that it has of
/// those, then of the built-in ones, then any.
SongPtr ChooseFirstSong(const SongList& catalogue) {
    // Works on a copy that is then put in order of preference. With a, b and c configured and b
    // drawn, the search goes b, a, b, c and on to the built-in ones; the repeated b does no harm.
    std::vector<std::string> ids = GameConfigs().firstSongs;
    if (!ids.empty())
        ids.insert(ids.begin(), std::string(ids[App().random.Range(0, static_cast<int>(ids.size()))]));
    ids.insert(ids.end(), SongManager::DEFAULT_FIRST_SONGS.begin(), SongManager::DEFAULT_FIRST_SONGS.end());
    for (const std::string& id : ids)
        if (SongPtr song = SongManager::FindSong(id, catalogue)) return song;
    // An empty catalogue gives null, which DrawFirstSong checks for.
    return catalogue.empty() ? nullptr : catalogue.front();
}

void Enter(Node& node, float delay = 0) {
    // Leave ends with the node inactive, so it is switched on first; the scale is reset for a node
    // that enters a second time.
    node.SetActive(true);
    node.scale = {0.8f, 0.8f};
    node.ScaleTo(1, 2 * Theme::Smooth).WithEase(Ease::OutBack).Delay(delay);
    Motion::SlideIn(node, delay);
}

void Leave(Node& node) {
    node.ShiftTo({0, -120}, Theme::Smooth).WithEase(Ease::InQuad);
    node.FadeTo(0, Theme::Smooth).OnComplete([&node] { node.SetActive(false); });
}

}  // namespace

OnBoarding::OnBoarding(bool useFirstSongList) : useFirstSongList(useFirstSongList) {
    ui.play.onClick.Connect(this, &OnBoarding::PlayCurSong);
}

void OnBoarding::OnShow() {
    GameManager::Instance().StopMusicBackground();
    AnalyticsHelper::Instance().LogOnBoarding("Wellcome Scene");
    StartRoutine(Welcome());
    if (useFirstSongList) ListFirstSongs();
    // Also the way out when a list was wanted but the catalogue has none of the configured songs.
    if (ui.firstSongList.Children().empty()) DrawFirstSong();
}

void OnBoarding::ListFirstSongs() {
    for (const std::string& id : GameConfigs().firstSongs) {
        const SongPtr song = SongManager::FindSong(id, GameManager::Instance().StoreData().listAllSongs);
        // Unknown songs are skipped and take up no place among the three.
        if (song && ui.firstSongList.Children().size() < MostListedSongs)
            ui.firstSongList.Add<UnlockSongItemView>(Place::TopBand(UnlockSongItemView::Height))
                .SetSong(song);
    }
}

void OnBoarding::DrawFirstSong() {
    const StoreDataModel& store = GameManager::Instance().StoreData();
    curSong = ChooseFirstSong(store.listAllSongs);
    if (!curSong) return;
    ui.lbNameSong.SetText(curSong->name);
    ui.lbAuthor.SetText(curSong->author);
    SongManager::Instance().UnlockSong(curSong);
    // The other songs of level 1 are opened as well, not just the drawn one.
    for (const SongPtr& song : store.GetSongDataModelByLevel(1)) SongManager::Instance().UnlockSong(song);
    AnalyticsHelper::Instance().LogFirstSong(curSong->name, curSong->ID);
}

// The waits add up to 9.5 seconds before the offer. Each text starts to leave as the next one
// enters, the newcomer slightly delayed.
Routine OnBoarding::Welcome() {
    co_await Seconds(1);
    au.Play(Clips::Welcome);
    Enter(ui.hello);
    co_await Seconds(1.5);
    Leave(ui.hello);
    Enter(ui.welcome, Theme::Quick);
    co_await Seconds(2);
    Leave(ui.welcome);
    Enter(ui.lesson, Theme::Quick);
    co_await Seconds(3);
    Leave(ui.lesson);
    Enter(ui.ready, Theme::Smooth);
    co_await Seconds(2);
    Leave(ui.ready);
    ShowOffer();
    AnalyticsHelper::Instance().LogOnBoarding("Song Scene");
}

void OnBoarding::ShowOffer() {
    // Taps on the play button have no effect until this is set.
    canPlay = true;
    Enter(ui.decor, Theme::Quick);
    Enter(curSong ? ui.firstSong : ui.firstSongList);
}

void OnBoarding::PlayCurSong() {
    // Takes the permission away in the same step, so a second tap during the fade does not start
    // the song twice.
    if (!curSong || !std::exchange(canPlay, false)) return;
    AnalyticsHelper::Instance().LogOnBoarding("Play Song");
    ui.decor.ScaleTo(0, TuneFadeTime).WithEase(Ease::InBack);
    ui.firstSong.FadeTo(0, TuneFadeTime);
    // The volume falls from 1 to 0 within a second, and the song is started after that, so the two
    // do not sound together.
    Animate(TuneFadeTime, [this](float t) { au.SetVolume(1 - t); }).OnComplete([this] {
        SongManager::Instance().PlayFirstSong(curSong);
        // Without a life the lives popup has opened instead.
        if (!SongManager::Instance().LoadingSong) ShowOffer();
    });
}

}  // namespace Tovrenix::Melodrift
