#pragma once

#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

/// A picture that springs in and floats before turning rays and sparks.
class Showcase : public Node {
public:
    /// The sparks about the picture; sized for a node of about 400 units.
    static constexpr ParticleStyle Twinkles{.art = "spark",
                                            .capacity = 12,
                                            .rate = 5,
                                            .life = {0.8f, 1.6f},
                                            .size = {20, 52},
                                            .speed = {5, 30},
                                            .fadeIn = 0.4f,
                                            .colorB = Theme::Amber};

    Showcase(std::string_view artName, Color light);

    /// Turns rays and a glow of that light behind what comes next on the stage, as wide as twice the stage.
    static void Light(Node& stage, Color light);

    Sprite& picture;

protected:
    void OnEnable() override;
};

}  // namespace Tovrenix::Melodrift
