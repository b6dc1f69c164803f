/*
 * Switches a leaderboard popup between a friend tab, a world tab and a login prompt. The derived
 * popup supplies both tabs and can lock the world one. Opening a tab marks its button first and
 * then decides which list and prompt are visible, with at most one list shown. While the popup is
 * active, bus messages update the login state and reopen the selected tab once friends have
 * loaded.
 */
#include "services/leaderboards/ui/LeaderboardTabsPopup.h"

#include "core/bus/MessageBus.h"
#include "kit/EmptyState.h"
#include "profile/ProfileHelper.h"
#include "services/cloud/CloudSync.h"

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
    ShowLoginState();
}

void LeaderboardTabsPopup::OpenFirstTab(bool friendsPopulated, bool canViewGlobal) {
    // Without a link the world tab always opens. A linked player without friends to show gets the
    // world tab if it can be viewed, and otherwise the friend tab.
    IsLinked() && (friendsPopulated || !canViewGlobal) ? OpenFriendTab() : OpenGlobalTab();
}

void LeaderboardTabsPopup::OpenFriendTab() {
    Select(true);
    ui.ShowFacebookPanel(!IsLinked());
    GlobalTab().Hide();
    IsLinked() ? FriendTab().Show() : FriendTab().Hide();
}

void LeaderboardTabsPopup::OpenGlobalTab() {
    // This must come before the requirement check: `Select` hides `requireText`, which the check
    // may switch on to explain the lock.
    Select(false);
    const bool isOpen = CheckGlobalLeaderboardRequirement();
    // A locked world tab shows only its requirement, without the login prompt.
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
    ShowLoginState();
}

void LeaderboardTabsPopup::ShowLoginState() {
    const bool isLoggingIn = CloudSync::Instance().IsLoggingIn();
    ui.notLoggedIn.SetActive(!IsLinked() && !isLoggingIn);
    ui.loggingIn.SetActive(isLoggingIn);
}

void LeaderboardTabsPopup::OnFriendsLoaded() {
    // The world tab too, because a login that takes the cloud's profile discards the song boards.
    ui.friendButton.IsSelected() ? FriendTab().Show() : OpenGlobalTab();
    // Comes last because `OpenGlobalTab` sets the panel itself and could have shown it again.
    ui.ShowFacebookPanel(false);
}

}  // namespace Tovrenix::Melodrift
