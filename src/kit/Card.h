#pragma once

#include "engine/draw/Panel.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A rounded pane of glass that groups what is put on it.
class Card : public Panel {
public:
    explicit Card(Fill fill = Theme::Glass) : Panel(fill, Theme::CardRadius) {}
};

}  // namespace Tovrenix::Melodrift
