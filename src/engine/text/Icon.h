#pragma once

#include "engine/text/Label.h"

namespace Tovrenix {

/// A symbol of the Material icon font by its name, such as "play_arrow", as tall as its box.
class Icon : public Label {
public:
    explicit Icon(std::string symbol, Color color = {})
        : Label(std::move(symbol), {.font = Font::Icons, .overflow = Overflow::Extend}) {
        tint = color;
    }

protected:
    void OnLayout() override { SetStyle(GetStyle().With(&TextStyle::size, Size().y)); }
};

}  // namespace Tovrenix
