#pragma once

#include "core/data/SongDataModel.h"
#include "screens/result/ResultLayout.h"

namespace Tovrenix::Melodrift {

/// Fills the result screen's last line with news from the song's leaderboards. For a player who is not
/// logged in, that line is also the way to log in.
class LeaderboardMessages : public Node {
public:
    LeaderboardMessages(const ResultLayout::Messages& view, Node& rankUpIcon);

    /// Once the result is stored.
    void Show(SongPtr played);

protected:
    void OnDisable() override;

private:
    void RequestBoards(bool friendsToo);
    void OnUserDataLoaded();
    void OnLeaderboardLoaded();
    void RefreshFacebookTexts();
    void LoginFacebook();
    void ShowLoading(bool loading);

    const ResultLayout::Messages view;
    Node& rankUpIcon;
    SongPtr song;
    /// The boards are being fetched again after a login.
    bool loggingIn = false;
};

}  // namespace Tovrenix::Melodrift
