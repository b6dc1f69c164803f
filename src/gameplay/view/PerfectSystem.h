#pragma once

#include "engine/text/Label.h"
#include "gameplay/field/TouchCover.h"

namespace Tovrenix {
class Particles;
}

namespace Tovrenix::Melodrift {

class NumericSprite;

enum class Rating { Cool, Great, Perfect };

/// The perfect line lies this share of the screen's height above its bottom.
inline constexpr float PerfectLineHeight = 480.f / 1920;

/// Rates a press by how near to the perfect line the finger was. Both are in canvas units.
Rating RateTouch(float touchY, float canvasHeight);

/// Shows the rating of each press and the streak of perfect ones. It changes neither score nor speed.
class PerfectSystem : public Node {
public:
    PerfectSystem();

    void CheckNoteGoInLineAndShowPerfact(const TouchCover& touch);

protected:
    void OnLayout() override;

private:
    Node& word;
    Label& shadow;
    Label& label;
    NumericSprite& streak;
    Particles& sparkle;
    int perfectCount = 0;
    double shownAt = -1e3;
};

}  // namespace Tovrenix::Melodrift
