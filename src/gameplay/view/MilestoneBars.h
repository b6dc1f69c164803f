#pragma once

#include <array>

#include "engine/draw/Sprite.h"
#include "engine/widgets/ProgressBar.h"

namespace Tovrenix::Melodrift {

/// Three bars that fill towards the stars, and in their place later three towards the crowns.
class MilestoneBars : public Node {
public:
    static constexpr Vec2 DefaultSize{780, 84};

    MilestoneBars();

    /// Empties the bars, and shows the group that a run with so many milestones works on.
    void Reset(int reached);
    void SetProgress(int milestone, float value) { milestones[milestone].bar->value = Clamp01(value); }
    /// `reached` counts from 1.
    void Award(int reached);

private:
    struct Milestone {
        ProgressBar* bar;
        /// Covers the star or crown until it is earned.
        Sprite* outline;
        Sprite* prize;
    };

    void ShowGroup(int reached);

    Node& stars;
    Node& crowns;
    std::array<Milestone, 6> milestones{};
};

}  // namespace Tovrenix::Melodrift
