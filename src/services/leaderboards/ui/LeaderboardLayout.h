#pragma once

#include "kit/Chip.h"

namespace Tovrenix::Melodrift {

class EmptyState;

/// The frame that both leaderboard popups share.
struct LeaderboardLayout {
    /// What the login invitation takes from the bottom of `lists`.
    static constexpr float InvitationHeight = 264;

    Label& subtitle;
    Chip& friendButton;
    Chip& globalButton;
    /// The parent of the two views.
    Node& lists;
    EmptyState& requireText;
    Node& facebookPanel;
    Node& friendLoginText;
    Node& globalLoginText;
    Button& notLoggedIn;
    Node& loggingIn;

    static LeaderboardLayout Build(Node& root);
    void ShowFacebookPanel(bool shown) const;
};

}  // namespace Tovrenix::Melodrift
