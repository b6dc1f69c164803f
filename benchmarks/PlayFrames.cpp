// What a frame of play costs, at three crowns with every effect on.

#include "Figure.h"
#include "engine/desktop/Window.h"
#include "engine/draw/Display.h"
#include "support/CrownedPlay.h"

namespace Tovrenix::Melodrift {
namespace {

const Figure frameCpu("frame_cpu_p99_ms", "ms", 1, [] {
    CrownedPlay play;
    std::vector<double> milliseconds;
    for (int frame = 0; frame < 3600; ++frame) {
        // Stays outside the timer, so that the figure holds the cost of RunFrame alone.
        play.PrepareFrame();
        milliseconds.push_back(1000 * TimeOf([&] { play.RunFrame(); }));
    }
    // Takes index 3563 of the 3600 sorted times, so the 36 slowest frames may pass the target
    // without causing a miss.
    return Percentile(milliseconds, 0.99);
});

const Figure frameVsBlit("frame_vs_blit", "x", 6, [] {
    CrownedPlay play;
    Window& window = TestHost::OffscreenWindow();
    const Display& display = App().display;
    const std::shared_ptr<Image> picture = App().CaptureScreen();
    // The yardstick is one captured picture stretched over the whole canvas. Its list is built
    // once, so each blit sample times only the drawing.
    DrawList blit;
    blit.Begin(display.Resolution(), display.CanvasSize());
    blit.Picture(*picture, {{}, picture->Size().ToVec2()}, {{}, display.CanvasSize()});

    // In turns, so that a busy machine slows both alike.
    std::vector<double> frames, blits;
    for (int frame = 0; frame < 600; ++frame) {
        play.PrepareFrame();
        // Unlike the figure above, this also times drawing the list to the window, since the blit
        // it is compared with is drawn the same way.
        frames.push_back(TimeOf([&] {
            play.RunFrame();
            window.DrawAndFinish(play.list);
        }));
        blits.push_back(TimeOf([&] { window.DrawAndFinish(blit); }));
    }
    return Percentile(frames, 0.5) / Percentile(blits, 0.5);
});

// With a target of 0, a single counted allocation is a miss.
const Figure frameAllocations("frame_allocations", "count", 0,
                              [] { return static_cast<double>(CrownedPlay().CountAllocations(60)); });

}  // namespace
}  // namespace Tovrenix::Melodrift
