/*
 * Drives size, height and opacity from one tween, which each Show starts afresh, so a single label
 * serves one text after another.
 */
#pragma once

#include <algorithm>

#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

/// Words that spring in, rise and go by themselves.
class TextArea : public Node {
public:
    explicit TextArea(const TextStyle& style) : lable(AddInactive<Label>(Place::Fill(), "", style)) {}

    void Show(Text text) {
        constexpr float ShowTime = 1.3f;
        constexpr float Rise = 40;
        lable.SetText(std::move(text));
        lable.SetActive(true);
        const auto pose = [this](float t) {
            lable.scale = Vec2{1, 1} * Eased(Ease::OutBack, t * 5);
            lable.shift.y = -Rise * t;
            // Full until t = 0.75, then gone over the last quarter, about 0.33 seconds.
            lable.alpha = std::min(1.f, (1 - t) * 4);
        };
        pose(0);
        // An earlier run left alive would hide the new text at its own end.
        showing.Kill();
        showing = Animate(ShowTime, pose).WithEase(Ease::Linear).OnComplete([this] { Hide(); });
    }
    void Hide() { lable.SetActive(false); }

private:
    Label& lable;
    Tween showing;
};

}  // namespace Tovrenix::Melodrift
