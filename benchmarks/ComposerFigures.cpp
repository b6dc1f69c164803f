#include "Figure.h"
#include "composer/ComposerManager.h"
#include "composer/song/NoteNames.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Stage.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

/// The median time of advancing and building a frame while the wheel rolls the middle of a song to and fro.
double ScrollFrameTime(int rowCount) {
    Sandbox box;
    App().display.SetOrientation(Orientation::Landscape);
    auto& screen = App().stage.Root().Add<ComposerManager>(Place::Fill());
    for (int row = 0; row < rowCount; ++row)
        screen.song.listLineNotes.AddNoteAtIndex(row, MusicComposer::Utils::GetNoteNameWithoutOctave(row), 5,
                                                 1);
    box.Step(2);
    screen.SetCurRowIdx(rowCount / 2, true);
    screen.SetAndRefreshListNoteGroup();
    box.Wait(1);

    DrawList frame;
    std::vector<double> times;
    for (int i = 0; i < 1200; ++i) {
        box.Post(WheelEvent{{900, 400}, (i + 10) / 20 % 2 ? 0.2f : -0.2f});
        times.push_back(TimeOf([&] {
            box.Step();
            App().Draw(frame);
        }));
    }
    return Percentile(times, 0.5);
}

// 1 means no growth; the rest of the target is room for the timer's noise.
const Figure composerScrollGrowth("composer_scroll_growth", "x", 1.2, [] {
    constexpr int Rounds = 5;
    std::vector<double> ratios;
    ratios.reserve(Rounds);
    for (int round = 0; round < Rounds; ++round)
        ratios.push_back(ScrollFrameTime(5000) / ScrollFrameTime(20));
    return Percentile(ratios, 0.5);
});

}  // namespace
}  // namespace Tovrenix::Melodrift
