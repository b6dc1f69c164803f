/*
 * Tracks how far a long note has been filled, from the height set at its press until it reaches
 * the tile's height and the time is recorded.
 */
#include "gameplay/notes/NoteMulti.h"

#include <algorithm>

namespace Tovrenix::Melodrift {

void NoteMulti::Setup(const TilePlacement& where, float speedRatio) {
    constexpr float HitMargin = 100;
    NoteSimple::Setup(where, speedRatio);
    // Replaces the area that the base Setup has just sized for a single tile, so it must come
    // second.
    SizeHitArea(speedRatio, GetDistanceAcceptPass(), HitMargin);
    completedAt.reset();
    isActiveAuto = isHeld = false;
    cacheYHeight = 0;
}

void NoteMulti::OnShowUIWhenPress(double touchY) {
    constexpr float AboveFinger = 160;
    constexpr float LeastFill = 320;
    // A touch 100 units above the bottom edge gives 260 and is raised to 320; one at 300 gives
    // 460.
    cacheYHeight = std::max(static_cast<float>(touchY - tile.bottom) + AboveFinger, LeastFill);
}

bool NoteMulti::IncreaseActiveHeight(float addY, double now) {
    if (completedAt) return false;
    cacheYHeight += addY;
    if (cacheYHeight >= static_cast<float>(tile.height)) completedAt = now;
    return IsMoveCompleted();
}

float NoteMulti::FilledHeight() const {
    return std::min(cacheYHeight, static_cast<float>(tile.height));
}

}  // namespace Tovrenix::Melodrift
