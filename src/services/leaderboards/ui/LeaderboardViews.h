#pragma once

#include "engine/widgets/RecycledList.h"
#include "services/leaderboards/ui/LeaderboardRows.h"

namespace Tovrenix::Melodrift {

class LeaderboardController;
class SongLeaderboardList;

/// One tab's list. It starts hidden, and each `Show` asks for the data again.
class LeaderboardTab : public Node {
public:
    virtual void Show() = 0;
    void Hide() { SetActive(false); }
};

class LeaderboardView : public LeaderboardTab {
public:
    explicit LeaderboardView(LeaderboardController& controller);
    void Show() override;

protected:
    void OnEnable() override;

private:
    void Refresh();

    LeaderboardController& leaderboardController;
    RecycledList<LeaderboardItemView>& listView;
    Node& loadingAnimation;
};

class SongLeaderboardView : public LeaderboardTab {
public:
    explicit SongLeaderboardView(SongLeaderboardList& list);
    /// Without a song the view shows nothing.
    void Init(std::string song) { songId = std::move(song); }
    void Show() override;

protected:
    void OnEnable() override;

private:
    void OnLoaded();
    void Refresh();

    SongLeaderboardList& leaderboardList;
    std::string songId;
    RecycledList<SongLeaderboardItemView>& listView;
    Node& loadingAnimation;
    Node& errorPanel;
};

}  // namespace Tovrenix::Melodrift
