/*
 * Plays lone tiles through a real session while a recorder keeps the mix, then compares two times
 * for each tile: the moment computed from the scroll, and the first sample that is not silent.
 * `LoneTiles` builds the song, the condition given to `PlayUntil` gathers the moments as the notes
 * appear, and `DelayOfOnset` searches the finished recording.
 */
#include "support/Onsets.h"

#include <algorithm>
#include <cmath>

#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/Gameplay.h"
#include "support/MadeUpSong.h"
#include "support/MixRecorder.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

/// A short sound, so that the mix falls silent between tiles.
constexpr int SideStick = SoundId::Drums + 37;
constexpr double ShortestDelay = 0.02;

MadeUpSong LoneTiles(int count) {
    // Tiles 0 and 1 fall below `ShortestDelay` and are expected to sound without delay, tiles 2
    // and 3 are expected 0.037 and 0.125 s late, and tile 4 starts the round again.
    constexpr float Delays[] = {0, 0.01f, 0.037f, 0.125f};
    MadeUpSong song(std::string(count, 'n'));
    // At its cap from the start, the speed never changes.
    song.level.songData.maxBPM = song.level.BPM;
    for (int i = 0; i < count; ++i) {
        song.tiles[i].startTime = i * 3.0137f;
        song.tiles[i].soundDelay = Delays[i % std::size(Delays)];
        song.tiles[i].notes[0].nodeID = SideStick;
    }
    return song;
}

double DelayOfOnset(const MixRecorder& recorder, double moment) {
    constexpr double Before = 0.1;
    // Starts 0.1 s early, so that a sound ahead of its moment is found too and gives a negative
    // delay. With a moment of 5 s, a recording from 2 s on and 48000 samples a second, the search
    // starts at sample 139200. The moment must lie at least 0.1 s after the recording's start.
    const auto from = recorder.mix.begin() +
                      std::lround((moment - Before - recorder.RealTimeOf(0)) * recorder.SampleRate());
    const auto onset = std::find_if(from, recorder.mix.end(), [](float sample) { return sample != 0; });
    // A first sample that already sounds belongs to an earlier tile, and reaching the end means
    // that nothing was played.
    if (onset == from || onset == recorder.mix.end())
        throw std::runtime_error("a sound does not stand alone");
    return recorder.RealTimeOf(onset - recorder.mix.begin()) - moment;
}

}  // namespace

std::vector<double> MeasureOnsetDelays(int tileCount) {
    TestGame game;
    game.LaunchAndStayOnSplash();
    OpenSong(game, "twinkle_pt");
    const MixRecorder& recorder = MixRecorder::Attach();
    Gameplay& session = *Gameplay::Instance();
    const MadeUpSong song = LoneTiles(tileCount);
    session.PrepareNewGame(song.level, song.tiles);
    session.GameplayReady();
    TestPlayer player(game);
    player.Start();

    // The moments follow from one reading of the scroll and from its speed, not from any frame.
    const double startTime = App().clock.FrameRealTime();
    // Read with `startTime` and `speed` before another frame runs; a step in between would shift
    // every moment.
    const double startLine = session.field.noteCamera.Bottom() + Field::TouchLine;
    const double speed = session.GetCurrentSpeed() * Field::UnitsPerWorldUnit;
    std::vector<double> moments;
    const auto noteMoments = [&] {
        for (const NoteSimple* note : session.field.track.Notes()) {
            // The next moment to fill is that of the tile with this index, which takes each tile
            // once and in order, however many frames its note stays on the track.
            if (note->tile.tileIndex != std::ssize(moments) || note->tile.tileIndex >= tileCount) continue;
            const double delay = note->tile.data->soundDelay;
            // A tile 600 units above the line at a speed of 400 is due 1.5 s after `startTime`,
            // plus its own delay.
            moments.push_back(startTime + (note->tile.bottom - startLine) / speed +
                              (delay < ShortestDelay ? 0 : delay));
        }
        // Plays on for 0.2 s after the last moment, so that its sound gets into the recording.
        return std::ssize(moments) == tileCount && App().clock.FrameRealTime() > moments.back() + 0.2;
    };
    if (!player.PlayUntil(noteMoments)) throw std::runtime_error("the run was lost");

    std::vector<double> delays;
    delays.reserve(moments.size());
    for (const double moment : moments) delays.push_back(DelayOfOnset(recorder, moment));
    std::ranges::sort(delays);
    return delays;
}

}  // namespace Tovrenix::Melodrift
