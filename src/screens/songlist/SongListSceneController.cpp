/*
 * Runs the song list panel: it switches tabs, keeps the chosen tab's button in view and brings a
 * given song on screen. ShowTab is the one place that changes currentTab, and activating a list
 * there makes that list refresh itself. Hidden lists can therefore stay out of date until they are
 * opened.
 */
#include "screens/songlist/SongListSceneController.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "engine/base/Log.h"
#include "profile/DailyRewardManager.h"
#include "services/notifications/NotificationManager.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

// The place of SongTab::Main in the layout's table of tabs.
constexpr int MainTab = 1;
constexpr float TabGlideTime = 0.5f;
/// Layout units
constexpr float ScrollStep = 160;

}  // namespace

SongListSceneController::SongListSceneController() : GroupPanel(GroupHomeSceneType::SongList) {
    // The tab number is captured by value, as the loop variable is gone by the time of a click.
    for (int tab = 0; tab < std::ssize(ui.tabs); ++tab)
        ui.tabs[tab].button.onClick.Connect(*this, [this, tab] { ShowTab(tab); });
    // Three steps of 160 move the bar by 480 units.
    ui.scrollLeft.onClick.Connect(*this, [this] { ScrollTabs(-3); });
    ui.scrollRight.onClick.Connect(*this, [this] { ScrollTabs(3); });
}

// Every return to the home screen makes a new panel, which is how new unlocks reach the Main tab.
void SongListSceneController::OnCreate() {
    SongManager::Instance().RefreshMySongs();
}

void SongListSceneController::OnEnable() {
    MessageBus::Instance().Subscribe(MessageBusType::UserDataChanged, WhileActive(),
                                     [this] { OnSaveLoaded(); });
    ShowTo(Side::Right);
    // If the Main tab is already the current one, this does nothing.
    ShowTab(MainTab);
    if (!NotificationManager::Instance().OnAppResume()) DailyRewardManager::Instance().CheckOffersToday();
}

void SongListSceneController::ShowTab(int tab) {
    Log::Warning("currentTab: {} : {}", currentTab, tab);
    // Stores the new tab and compares the old one. currentTab starts at -1, so the first call
    // always goes through.
    if (std::exchange(currentTab, tab) == tab) return;
    for (int i = 0; i < std::ssize(ui.tabs); ++i) {
        ui.tabs[i].button.SetSelected(i == tab);
        ui.tabs[i].content.SetActive(i == tab);
    }
    // The buttons take their widths from their captions at the end of their first frame.
    After(NextFrame(), [this] { ui.tabScroll.ScrollTo(ScrollMark(currentTab), TabGlideTime); });
    AnalyticsHelper::Instance().LogOpenScene("SongList_" + ui.tabs[tab].content.Category().Name);
}

void SongListSceneController::ScrollToSong(const SongDataModel& song) {
    // A category without a tab leaves the panel as it is.
    const auto tab =
        std::ranges::find(ui.tabs, static_cast<SongTab>(song.category), &SongListLayout::Tab::songs);
    if (tab == ui.tabs.end()) return;
    // Comes first because opening the tab refreshes its songs, which the search in the next step
    // goes through.
    ShowTab(static_cast<int>(tab - ui.tabs.begin()));
    tab->content.ScrollToSong(song);
}

float SongListSceneController::ScrollMark(int tab) const {
    const Place& button = ui.tabs[tab].button.place;
    // A button at x = 400, 200 wide, in a bar 900 wide gives 400 + (200 - 900) / 2 = 50, which
    // puts its centre, 500, at the bar's middle.
    return button.position.x + (button.size.x - ui.tabScroll.Size().x) / 2;
}

void SongListSceneController::ScrollTabs(int steps) {
    ui.tabScroll.ScrollTo(ui.tabScroll.Offset() + static_cast<float>(steps) * ScrollStep, TabGlideTime / 2);
}

void SongListSceneController::OnSaveLoaded() {
    // Only the visible list needs this; the others refresh when they are shown.
    ui.tabs[currentTab].content.Refresh();
}

}  // namespace Tovrenix::Melodrift
