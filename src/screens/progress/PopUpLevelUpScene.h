#pragma once

#include "kit/PopupController.h"
#include "screens/progress/LevelUpLayout.h"

namespace Tovrenix::Melodrift {

/// A level-up popup for several levels at once: it sums their diamonds, and unlocks the songs of the
/// first when the player collects. The scene table may name it in place of `LevelUpPopup`.
class PopUpLevelUpScene : public PopupController {
public:
    PopUpLevelUpScene();

    void OnSet(const std::any& data) override;
    void OnKeyBack() override { OnClickCollect(); }

private:
    void OnClickCollect();

    const LevelUpLayout layout = LevelUpLayout::Build(*this);
    SongList songsToUnlock;
};

}  // namespace Tovrenix::Melodrift
