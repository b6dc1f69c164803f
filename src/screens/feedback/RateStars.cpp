/*
 * Draws a row of tappable stars and reports the number tapped; lighting them is left to the
 * listener, which calls `Show`.
 */
#include "screens/feedback/RateStars.h"

#include "engine/draw/Sprite.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {

RateItemView::RateItemView(int index)
    : Button("star" + std::to_string(index)),
      starActive(Add<Sprite>(Place::Fill(8), "star_empty").AddInactive<Sprite>(Place::Fill(), "star")),
      index(index) {
    pressedScale = 0.85f;
}

void RateItemView::RateActive(bool isActive) {
    // Checked before `SetActive`, so only newly lit stars pop: going from 2 to 4 animates stars 3
    // and 4.
    if (isActive && !starActive.IsActiveSelf()) Motion::PopIn(starActive, 0.03f * index);
    starActive.SetActive(isActive);
}

RateStars::RateStars() : Table(Axis::Horizontal, 12) {
    for (int index = 1; index <= Count; ++index)
        Add<RateItemView>(Place::Left({Height, Height}), index).onClick.Connect(*this, [this, index] {
            onStarClick.Emit(index);
        });
}

void RateStars::Show(int rating) {
    // Child `i` is star `i + 1`: a rating of 3 lights children 0 to 2, and 0 lights none. The cast
    // requires that nothing but stars is added to this table.
    for (int i = 0; i < Count; ++i) static_cast<RateItemView&>(*Children()[i]).RateActive(i < rating);
}

}  // namespace Tovrenix::Melodrift
