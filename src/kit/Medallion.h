#pragma once

#include "engine/draw/Panel.h"
#include "engine/draw/Sprite.h"
#include "engine/text/Icon.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A symbol on a glowing disc: the picture of a dialog or of an entry in a list.
class Medallion : public Node {
public:
    explicit Medallion(std::string iconName, Fill fill = Theme::Accents[0])
        : glow(Add<Sprite>(Share(2), "glow", fill.from.WithAlpha(0.4f))),
          disc(Add<Panel>(Place::Fill(), fill, Panel::Round)),
          icon(Add<Icon>(Share(0.56f), std::move(iconName))) {}

    Sprite& glow;
    Panel& disc;
    Icon& icon;

private:
    static constexpr Place Share(float share) {
        return {.anchor = {.5f, .5f}, .pivot = {.5f, .5f}, .stretch = {share, share}};
    }
};

}  // namespace Tovrenix::Melodrift
