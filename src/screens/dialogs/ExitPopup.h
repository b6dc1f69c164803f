#pragma once

#include "kit/PopupController.h"
#include "kit/dialogs/DialogLayout.h"

namespace Tovrenix::Melodrift {

/// Asks before the game quits.
class ExitPopup : public PopupController {
public:
    ExitPopup();

private:
    void Stay() { Dismiss(); }
    void Exit();

    DialogLayout ui = DialogLayout::Build(*this, "music_note", 0);
};

}  // namespace Tovrenix::Melodrift
