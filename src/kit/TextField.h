/*
 * Fixes the text style and insets by the number of lines at construction, and picks the outline's
 * colour from the focus at each layout.
 */
#pragma once

#include "engine/widgets/TextInput.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A text input in a dark well, outlined while it has the focus.
class TextField : public TextInput {
public:
    enum class Lines { One, Many };

    // Many lines wrap and start at the top, 28 units in; a single line has the full height.
    TextField(std::string controlName, Text hint, Lines lines = Lines::One)
        : TextInput(std::move(controlName), std::move(hint),
                    lines == Lines::One ? Theme::Body.Left() : Theme::Body.Left().Top().Wrapped(),
                    lines == Lines::One ? Place::Inset(36, 0, 36, 0) : Place::Inset(36, 28, 36, 28)) {
        fill = Theme::Well;
        radius = 32;
        outlineWidth = 3;
    }

protected:
    void OnLayout() override {
        TextInput::OnLayout();
        outline = HasFocus() ? Theme::Aqua : Theme::Glass;
    }
};

}  // namespace Tovrenix::Melodrift
