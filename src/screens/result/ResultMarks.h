#pragma once

#include <array>

#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"

namespace Tovrenix::Melodrift {

/// Three large stars or crowns in an arch, which light up one after the other.
class ResultMarks : public Node {
public:
    static constexpr Vec2 DefaultSize{720, 330};

    ResultMarks();
    /// `artName` is "star" or "crown". The earned ones stay dark until `Reveal`.
    void Show(const std::string& artName, int earnedMarks);
    void Reveal();
    /// How many are lit now.
    int Lit() const;

private:
    Routine LightUp();

    std::array<Sprite*, 3> slots{};
    std::array<Sprite*, 3> marks{};
    Particles& sparks;
    int earned = 0;
};

}  // namespace Tovrenix::Melodrift
