#pragma once

#include "engine/draw/Panel.h"
#include "engine/text/Icon.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A large icon over a few words, for a list that has nothing to show.
class EmptyState : public Node {
public:
    static constexpr Vec2 DefaultSize{760, 420};

    EmptyState(std::string iconName, Text text)
        : icon(Add<Panel>(Place::Top({200, 200}), Theme::Glass, Panel::Round)
                   .Add<Icon>(Place::Centre({110, 110}), std::move(iconName), Theme::Muted)),
          message(Add<Label>(Place::Inset(0, 236, 0, 0), std::move(text),
                             Theme::Body.Colored(Theme::Muted).Top().Wrapped())) {}

    Icon& icon;
    Label& message;
};

}  // namespace Tovrenix::Melodrift
