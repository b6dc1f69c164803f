/*
 * Runs the leaderboard popups as two tabs whose content depends on the Facebook link and on
 * whether the global board is unlocked. `OnSet` prepares the views and opens a first tab; after
 * that, clicks and bus messages drive the changes. Opening a tab goes through `Select`, which
 * resets the shared parts before the tab shows its own.
 */
#include "services/leaderboards/ui/LeaderboardPopups.h"

#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "kit/Kit.h"
#include "profile/ProfileHelper.h"
#include "services/cloud/CloudSync.h"
#include "services/leaderboards/LeaderboardManager.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "songs/catalogue/SongLeaderboardEligibility.h"

namespace Tovrenix::Melodrift {
namespace {

bool IsLinked() {
    return ProfileHelper::Instance().IsFacebookLinked();
}

}  // namespace

LeaderboardTabsPopup::LeaderboardTabsPopup() {
    ui.friendButton.onClick.Connect(this, &LeaderboardTabsPopup::OpenFriendTab);
    ui.globalButton.onClick.Connect(this, &LeaderboardTabsPopup::OpenGlobalTab);
    ui.notLoggedIn.onClick.Connect(this, &LeaderboardTabsPopup::LoginFacebook);
}

void LeaderboardTabsPopup::OnEnable() {
    PopupController::OnEnable();
    MessageBus& bus = MessageBus::Instance();
    bus.Subscribe(MessageBusType::FriendsLoaded, WhileActive(), [this] { OnFriendsLoaded(); });
    bus.Subscribe(MessageBusType::LoginFinished, WhileActive(), [this] { ShowLoginState(); });
    // A login may have begun or ended while the popup was inactive, when no message reached it.
    ShowLoginState();
}

void LeaderboardTabsPopup::OpenFirstTab(bool friendsPopulated, bool canViewGlobal) {
    // A linked player with no friend rows still gets the friend tab if the global board is locked.
    // A guest gets the global tab in either case.
    IsLinked() && (friendsPopulated || !canViewGlobal) ? OpenFriendTab() : OpenGlobalTab();
}

void LeaderboardTabsPopup::OpenFriendTab() {
    Select(true);
    ui.ShowFacebookPanel(!IsLinked());
    GlobalTab().Hide();
    // Without a link there are no friends to rank, so the invitation stands in for the rows.
    IsLinked() ? FriendTab().Show() : FriendTab().Hide();
}

void LeaderboardTabsPopup::OpenGlobalTab() {
    Select(false);
    // Must come after `Select`, which hides the requirement text that this check may show.
    const bool isOpen = CheckGlobalLeaderboardRequirement();
    // A locked board shows its requirement and no invitation, since logging in would not unlock
    // it.
    ui.ShowFacebookPanel(isOpen && !IsLinked());
    isOpen ? GlobalTab().Show() : GlobalTab().Hide();
    FriendTab().Hide();
}

void LeaderboardTabsPopup::Select(bool friends) {
    ui.friendButton.SetSelected(friends);
    ui.globalButton.SetSelected(!friends);
    ui.friendLoginText.SetActive(friends);
    ui.globalLoginText.SetActive(!friends);
    ui.requireText.SetActive(false);
}

void LeaderboardTabsPopup::LoginFacebook() {
    CloudSync::Instance().LoginFacebook();
    // Swaps the button for the spinner at once if the login is now running, without waiting for a
    // message.
    ShowLoginState();
}

void LeaderboardTabsPopup::ShowLoginState() {
    const bool isLoggingIn = CloudSync::Instance().IsLoggingIn();
    // Once the player is linked and no login is running, both the button and the spinner are
    // hidden.
    ui.notLoggedIn.SetActive(!IsLinked() && !isLoggingIn);
    ui.loggingIn.SetActive(isLoggingIn);
}

void LeaderboardTabsPopup::OnFriendsLoaded() {
    ui.ShowFacebookPanel(false);
    // The friend view was hidden while the player was not linked. On the global tab it stays
    // hidden until its tab is opened.
    if (ui.friendButton.IsSelected()) FriendTab().Show();
}

LeaderBoardPopup::LeaderBoardPopup()
    : friendTab(ui.lists.AddInactive<LeaderboardView>(Place::Fill(),
                                                      LeaderboardManager::Instance().FriendLeaderboard)),
      globalTab(ui.lists.AddInactive<LeaderboardView>(Place::Fill(),
                                                      LeaderboardManager::Instance().GlobalLeaderboard)) {
    ui.subtitle.SetText(Text::Key("leaderboard_overall"));
}

void LeaderBoardPopup::OnSet(const std::any&) {
    const LeaderboardModel* friends = LeaderboardManager::Instance().FriendLeaderboard.Leaderboard();
    // This reads the board in memory and starts no request, so the choice of tab does not wait for
    // the network.
    OpenFirstTab(friends && friends->Populated(), LeaderboardManager::CanViewGlobalLeaderboard());
}

SongLeaderboardPopup::SongLeaderboardPopup()
    : friendTab(ui.lists.AddInactive<SongLeaderboardView>(
          Place::Fill(), SongLeaderboardManager::Instance().FriendLeaderboards)),
      globalTab(ui.lists.AddInactive<SongLeaderboardView>(
          Place::Fill(), SongLeaderboardManager::Instance().GlobalLeaderboards)) {}

void SongLeaderboardPopup::OnSet(const std::any& data) {
    // Data of another type, or none, gives a null pointer here, and the song of the previous
    // opening is kept.
    if (const auto* given = std::any_cast<SongPtr>(&data)) song = *given;
    if (!song) return;
    // Both views get the song before a tab opens, so neither can be shown with the previous one.
    friendTab.Init(song->storeID);
    globalTab.Init(song->storeID);
    ui.subtitle.SetText(song->name);
    const SongLeaderboard* friends =
        SongLeaderboardManager::Instance().FriendLeaderboards.GetLeaderboard(song->storeID);
    OpenFirstTab(friends && friends->Populated(), CanViewGlobalLeaderboard(*song));
}

// Besides answering, this fills in and shows the requirement text when the song is not eligible.
// With no song it refuses without a text.
bool SongLeaderboardPopup::CheckGlobalLeaderboardRequirement() {
    if (!song) return false;
    const SongGlobalLeaderboardStatus status = GlobalLeaderboardEligibility(*song);
    if (status == SongGlobalLeaderboardStatus::Eligible) return true;
    // Any status other than `Eligible` and `LackStars` is explained with the score threshold, so a
    // new status would need its own case.
    const int required = status == SongGlobalLeaderboardStatus::LackStars
                             ? GameConfigs().songLeaderboardStarsRequired
                             : GameConfigs().songLeaderboardScoreRequired;
    ui.requireText.message.SetText(Text::Key("378").With(required));
    ui.requireText.SetActive(true);
    return false;
}

}  // namespace Tovrenix::Melodrift
