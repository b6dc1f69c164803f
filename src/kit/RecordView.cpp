/*
 * Creates its markers once and then only switches them on or off, while fading acts on the row as
 * a whole.
 */
#include "kit/RecordView.h"

#include "engine/draw/Sprite.h"

namespace Tovrenix::Melodrift {

RecordView::RecordView(std::string_view artName, float markerSize)
    : Table(Axis::Horizontal, markerSize * 0.1f) {
    for (int i = 0; i < Markers; ++i) Add<Sprite>(Place::Left({markerSize, markerSize}), artName);
}

void RecordView::SetVisible(bool visible, float fadeDuration) {
    const float target = visible ? 1 : 0;
    if (fadeDuration <= 0) {
        // A fade still under way would otherwise go on changing the opacity set here.
        StopTweens();
        SetActive(visible);
        alpha = target;
        return;
    }
    if (visible) SetActive(true);
    FadeTo(target, fadeDuration).OnComplete([this, visible] { SetActive(visible); });
}

void RecordView::ShowNumRecord(int num) {
    if (num > Markers) return;
    // Zero or less hides all the markers.
    for (int i = 0; i < Markers; ++i) Marker(i).SetActive(i < num);
    Arrange();
}

}  // namespace Tovrenix::Melodrift
