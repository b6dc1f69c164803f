#pragma once

#include "engine/draw/Sprite.h"

namespace Tovrenix::Melodrift {

/// A picture that springs in and floats before turning rays and sparks.
class Showcase : public Node {
public:
    Showcase(std::string_view artName, Color light);

    Sprite& picture;

protected:
    void OnEnable() override;
};

}  // namespace Tovrenix::Melodrift
