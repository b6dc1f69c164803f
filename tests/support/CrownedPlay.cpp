/*
 * Brings the real game to a steady, heavily loaded state and then measures heap use frame by
 * frame. The constructor does the slow part once: launch, song, play to the sixth milestone, then
 * five seconds of settling. After that each frame is a pair of calls, PrepareFrame for the input
 * and clock and RunFrame for the game's own work, so that a caller can measure the second without
 * the first.
 */
#include "support/CrownedPlay.h"

#include "engine/audio/Audio.h"
#include "engine/draw/Display.h"
#include "gameplay/session/Gameplay.h"
#include "support/Allocations.h"
#include "support/MixRecorder.h"

namespace Tovrenix::Melodrift {

CrownedPlay::CrownedPlay(PixelSize window) {
    /// Seconds in which the last crown's show ends and the snow fills the sky.
    constexpr double Settling = 5;
    App().display.SetWindowSize(window);
    game.LaunchAndStayOnSplash();
    OpenSong(game, "twinkle_pt");
    player.Start();
    player.PlayToMilestone(6);
    for (double played = 0; played < Settling; played += game.frameTime) {
        PrepareFrame();
        RunFrame();
    }
}

bool CrownedPlay::PrepareFrame() {
    if (Gameplay::Instance()->CurrentGameStage() != GameState::Playing)
        throw std::runtime_error("the run was lost");
    game.host.Pass(game.frameTime);
    return player.Act();
}

void CrownedPlay::RunFrame() {
    App().Advance();
    App().Draw(list);
}

std::int64_t CrownedPlay::CountAllocations(double seconds) {
    MixRecorder& recorder = MixRecorder::Attach();
    // The recorder grows this buffer during the measured frames, so it is reserved with a second
    // to spare; otherwise its own growth would be counted.
    recorder.mix.reserve(static_cast<std::size_t>((seconds + 1) * recorder.SampleRate()));
    const Owner listening;
    bool sounded = false;
    Audio::Instance().onSound.Connect(listening, [&](const PlayedSound&) { sounded = true; });

    const int frames = static_cast<int>(seconds / game.frameTime);
    int plainFrames = 0;
    std::int64_t allocations = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const bool pressed = PrepareFrame();
        // Cleared after PrepareFrame, so only sounds raised inside RunFrame exclude the frame.
        sounded = false;
        const std::int64_t before = AllocationsSoFar();
        RunFrame();
        if (pressed || sounded) continue;
        ++plainFrames;
        allocations += AllocationsSoFar() - before;
    }
    // Guards against a meaningless zero: of 600 frames at least 150 must be plain, the mix must
    // not be silent, and the allocation counter must have counted something.
    if (plainFrames < frames / 4 || PeakOf(recorder.mix) == 0 || AllocationsSoFar() == 0)
        throw std::runtime_error("too little was measured");
    return allocations;
}

}  // namespace Tovrenix::Melodrift
