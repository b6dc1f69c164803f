#pragma once

#include "engine/draw/Sprite.h"

namespace Tovrenix::Melodrift {

/// A player's round picture: a default one until `SetImage` gives it another.
class Avatar : public Sprite {
public:
    static constexpr std::string_view Own = "avatar_own";
    static constexpr std::string_view Other = "avatar_other";

    explicit Avatar(std::string_view artName = Own) : Sprite(artName) {
        mode = Mode::Stretch;
        radius = 1e4f;
    }
};

}  // namespace Tovrenix::Melodrift
