/*
 * Sets up a pooled tile and answers where it can be hit, when it is missed and when it may be
 * recycled. All heights are reckoned from tile.bottom.
 */
#include "gameplay/notes/NoteSimple.h"

#include <algorithm>
#include <cmath>

namespace Tovrenix::Melodrift {
namespace {

constexpr float BASE_COLLIDER_WIDTH = 280;
constexpr float BASE_COLLIDER_HEIGHT = 480;
constexpr float MAX_COLLIDER_EXPAND = 1.2f;
constexpr float MAX_COLLIDER_ADDITIONAL_SIZE = 240;
constexpr float HitMargin = 320;
constexpr float AutoPressLead = 200;
constexpr float ResetMargin = 400;

}  // namespace

void NoteSimple::Setup(const TilePlacement& where, float speedRatio) {
    tile = where;
    pressedAt.reset();
    sounds = nullptr;
    bCheckNoteGoInLine = false;
    visible = true;
    SizeHitArea(speedRatio, BASE_COLLIDER_HEIGHT, HitMargin);
}

void NoteSimple::SizeHitArea(float speedRatio, float baseHeight, float margin) {
    const bool grows = speedRatio > 0;
    // For a single tile at ratio 1.1, extra is 24 + 320 = 344, so the area is 308 wide and 824
    // high with its centre at 326. It then runs from 86 below the bottom edge to 738 above it.
    const float extra = grows ? std::min(speedRatio - 1, 1.f) * MAX_COLLIDER_ADDITIONAL_SIZE + margin : 0;
    const float widening = grows ? std::min(speedRatio, MAX_COLLIDER_EXPAND) : 1;
    hitSize = {BASE_COLLIDER_WIDTH * widening, baseHeight + extra};
    hitCentre = BASE_COLLIDER_HEIGHT / 2 + extra / 4;
}

bool NoteSimple::IsHit(FieldPoint touch, float reach) const {
    const double above = touch.y - (tile.bottom + hitCentre);
    // Only the upper limit is eased by reach, because the touch stretches downwards.
    return std::abs(touch.x - (Left() + Field::tileWidth / 2.f)) <= hitSize.x / 2 &&
           above >= -hitSize.y / 2 && above - reach <= hitSize.y / 2;
}

double NoteSimple::GetTopHeightForPass(bool playsItself) const {
    return tile.bottom + (playsItself ? -AutoPressLead : GetDistanceAcceptPass());
}

double NoteSimple::GetTopHeightForReset() const {
    return Top() + ResetMargin;
}

}  // namespace Tovrenix::Melodrift
