#pragma once

#include "kit/PopupController.h"
#include "services/leaderboards/ui/LeaderboardLayout.h"
#include "services/leaderboards/ui/LeaderboardViews.h"

namespace Tovrenix::Melodrift {

/// A friend tab, a world tab, and an invitation to log in for players without a link.
class LeaderboardTabsPopup : public PopupController {
protected:
    LeaderboardTabsPopup();

    void OnEnable() override;
    /// Friends come first when there are some to show, or nothing else.
    void OpenFirstTab(bool friendsPopulated, bool canViewGlobal);

    virtual LeaderboardTab& FriendTab() = 0;
    virtual LeaderboardTab& GlobalTab() = 0;
    /// False when the world tab is locked; it then shows why.
    virtual bool CheckGlobalLeaderboardRequirement() { return true; }

    LeaderboardLayout ui = LeaderboardLayout::Build(*this);

private:
    void OpenFriendTab();
    void OpenGlobalTab();
    void Select(bool friends);
    void LoginFacebook();
    void ShowLoginState();
    void OnFriendsLoaded();
};

}  // namespace Tovrenix::Melodrift
