#pragma once

#include "kit/PillButton.h"
#include "kit/PopupFrame.h"

namespace Tovrenix::Melodrift {

/// The shape that all dialogs share: a medallion, a message, and a stack of buttons named "yes" and "no".
/// The sheet takes the height of what is shown.
struct DialogLayout {
    PopupFrame& frame;
    Label& message;
    /// An inactive row between the message and the buttons, for a dialog's own control.
    Node& extra;
    PillButton& yes;
    PillButton& no;

    static DialogLayout Build(Node& root, std::string iconName, int accent);

    /// Shows each button that has a caption.
    void ShowButtons(const Text& yesCaption, const Text& noCaption) const;
};

}  // namespace Tovrenix::Melodrift
