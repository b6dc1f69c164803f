#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Table.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A small picture and a short text beside it, such as a player's wins. It takes the width that it needs.
class Statistic : public Table {
public:
    static constexpr float Height = 52;

    explicit Statistic(std::string_view artName, float widest = 200)
        : Table(Axis::Horizontal, 10),
          picture(Add<Sprite>(Place::Left({42, 42}), artName)),
          label(Add<Label>(Place::Left({0, Height}), "", Theme::Caption.Colored(Theme::White))) {
        label.HugWidth(widest);
    }

    Sprite& picture;
    Label& label;
};

}  // namespace Tovrenix::Melodrift
