#pragma once

#include "kit/PopupController.h"
#include "screens/progress/LevelUpLayout.h"

namespace Tovrenix::Melodrift {

/// Celebrates the first level of its data, a `std::vector<int>`, and unlocks that level's songs. It
/// opens again for each further level.
class LevelUpPopup : public PopupController {
public:
    LevelUpPopup();

    void OnSet(const std::any& data) override;
    void OnKeyBack() override { OnClickCollect(); }

private:
    void UnlockSongs(int level);
    void OnClickCollect();
    void OnSongItemClicked();
    void Leave();

    const LevelUpLayout layout = LevelUpLayout::Build(*this);
    /// The levels still to show after this one.
    std::vector<int> levelUps;
    bool onsetFinish = false;
};

}  // namespace Tovrenix::Melodrift
