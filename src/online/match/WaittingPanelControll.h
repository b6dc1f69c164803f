#pragma once

#include "engine/base/Signal.h"
#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

class PlayerItemView;

/// Shows who has loaded the song, and gives up when the server does not start the battle in time.
class WaittingPanelControll : public Node {
public:
    WaittingPanelControll();

    void RefreshSyncUI();

    /// Once for each showing.
    Signal<> onTimeOut;

private:
    void OnEnable() override;
    void OnUpdate() override;

    std::vector<PlayerItemView*> listPlayerOnline;
    Node* record;
    Label* songTitle;
    /// Seconds of game time
    float time = 0;
    float timeOutValue = 0;
    bool disconnected = false;
};

}  // namespace Tovrenix::Melodrift
