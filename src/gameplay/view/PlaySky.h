#pragma once

#include "kit/Backdrop.h"

namespace Tovrenix {
class Particles;
}

namespace Tovrenix::Melodrift {

/// The sky behind the field. It changes with each star and crown.
class PlaySky : public Sky {
public:
    enum class Mood { Reset, FirstStar, FirstCrown, SecondCrown, ThirdCrown };

    PlaySky();

    /// The sky of a run that has not begun.
    void Reset();
    void ShowMilestone(int reached);
    void ShowListening();

protected:
    void OnUpdate() override;

private:
    void ShowBubbles(int most);
    void ShowSnow(bool on);

    Particles& particleBubble;
    Particles& particleSnow;
    Mood mood = Mood::Reset;
};

}  // namespace Tovrenix::Melodrift
