#pragma once

#include "engine/text/Icon.h"
#include "engine/widgets/Button.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A round button with a symbol of the icon font.
class IconButton : public Button {
public:
    IconButton(std::string controlName, std::string iconName, Fill fill = Theme::BrightGlass,
               Color ink = Theme::White)
        : Button(std::move(controlName), fill, Round),
          icon(Add<Icon>({.anchor = {.5f, .5f}, .pivot = {.5f, .5f}, .stretch = {.55f, .55f}},
                         std::move(iconName), ink)) {
        pressedScale = 0.88f;
    }

    Icon& icon;
};

}  // namespace Tovrenix::Melodrift
