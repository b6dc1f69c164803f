#pragma once

#include "kit/GroupPanel.h"
#include "screens/songlist/SongListLayout.h"

namespace Tovrenix::Melodrift {

/// The home screen's first panel: the catalogue in ten tabs.
class SongListSceneController : public GroupPanel {
public:
    SongListSceneController();

    void ShowTab(int tab);
    /// Shows the tab of the song's category, at that song.
    void ScrollToSong(const SongDataModel& song);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    /// The offset of the bar at which a tab's button is in the middle.
    float ScrollMark(int tab) const;
    void ScrollTabs(int steps);
    void OnSaveLoaded();

    SongListLayout ui = SongListLayout::Build(*this);
    int currentTab = -1;
};

}  // namespace Tovrenix::Melodrift
