/*
 * Draws three mark slots, each an empty sprite with a filled one on top that starts inactive.
 * `Show` sets the art and the earned count and darkens the marks again; `Reveal` then starts the
 * routine that lights them from left to right, so it has to come after `Show`.
 */
#include "screens/result/ResultMarks.h"

#include <algorithm>

#include "kit/Motion.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr Place Slots[] = {Place::BottomLeft({216, 216}), Place::Top({290, 290}),
                           Place::BottomRight({216, 216})};
/// Radians
constexpr float Lean = 0.16f;
constexpr float SecondsApart = 0.28f;

constexpr ParticleStyle Sparks{.art = "spark",
                               .capacity = 48,
                               .life = {0.5f, 0.9f},
                               .size = {26, 58},
                               .speed = {400, 950},
                               .drag = 3.5f,
                               .growth = 0.3f,
                               .colorA = Theme::Amber,
                               .colorB = Theme::White,
                               .additive = true};

}  // namespace

ResultMarks::ResultMarks() : sparks(Add<Particles>(Place::Fill(), Sparks)) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = &Add<Sprite>(Slots[i]);
        // Leans the outer slots away from the upright middle one: index 0 gives -0.16, 1 gives 0
        // and 2 gives 0.16.
        slots[i]->rotation = Lean * (static_cast<float>(i) - 1);
        marks[i] = &slots[i]->AddInactive<Sprite>(Place::Fill());
    }
}

void ResultMarks::Show(const std::string& artName, int earnedMarks) {
    name = artName + "Marks";
    earned = earnedMarks;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->SetArt(artName + "_empty");
        marks[i]->SetArt(artName);
        marks[i]->SetActive(false);
        Motion::PopIn(*slots[i], 0.1f * i);
    }
}

void ResultMarks::Reveal() {
    StartRoutine(LightUp());
}

int ResultMarks::Lit() const {
    return static_cast<int>(std::ranges::count_if(marks, &Node::IsActiveSelf));
}

Routine ResultMarks::LightUp() {
    // Indexes both `marks` and `Slots`, so `earned` must not exceed 3. With 0 nothing lights up.
    for (int i = 0; i < earned; ++i) {
        marks[i]->SetActive(true);
        Motion::Punch(*marks[i], 1.8f);
        // Resolves the slot against the node's present size, so the sparks start at the middle of
        // the mark that has just lit.
        sparks.Burst(14, Slots[i].Resolve(Size()).Centre());
        co_await Seconds(SecondsApart);
    }
}

}  // namespace Tovrenix::Melodrift
