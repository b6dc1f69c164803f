#pragma once

#include "engine/draw/Sprite.h"
#include "engine/widgets/Table.h"
#include "kit/RollingCounter.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A picture and a number side by side, such as a price or a reward. It takes the width that it needs.
class Amount : public Table {
public:
    explicit Amount(std::string_view artName, const TextStyle& style = Theme::Heading)
        : Table(Axis::Horizontal, style.size * 0.28f),
          picture(Add<Sprite>(Place::Left(Vec2{style.size, style.size} * 1.15f), artName)),
          counter(Add<RollingCounter>(Place::Left({0, style.size * 1.4f}), style)) {
        counter.HugWidth(style.size * 7);
    }

    Sprite& picture;
    RollingCounter& counter;
};

}  // namespace Tovrenix::Melodrift
