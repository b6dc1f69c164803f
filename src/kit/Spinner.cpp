/*
 * Derives the whole picture from the clock and keeps no state, so spinners on screen move in step.
 */
#include "kit/Spinner.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/draw/DrawList.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

void Spinner::Draw(DrawList& list, Vec2 size) const {
    constexpr Color Colors[] = {Theme::Aqua, Theme::White, Theme::Rose, Theme::Amber};
    constexpr double RadiansPerSecond = 7;
    const float pitch = size.x / 4;
    for (int tile = 0; tile < 4; ++tile) {
        // Each tile trails its left neighbour by 0.9 radians, about 0.13 seconds at this speed.
        const auto wave =
            static_cast<float>(std::sin(App().clock.FrameRealTime() * RadiansPerSecond - tile * 0.9));
        // The factor runs from 0.36 to 1, so tiles never vanish or leave the node's height.
        const Vec2 extent{pitch * 0.66f, size.y * (0.68f + 0.32f * wave)};
        list.RoundedBox(Rect::Around({pitch * (tile + 0.5f), size.y / 2}, extent), pitch * 0.24f,
                        Colors[tile]);
    }
}

}  // namespace Tovrenix::Melodrift
