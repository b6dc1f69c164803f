/*
 * Checks which piano sounds are asked for and when, by reading them back from a sound log. One
 * test hands the player a tile's notes directly; the other loads a MIDI tune and lets button
 * presses step through its chords.
 */
#include <gtest/gtest.h>

#include "app/wiring/AudioWiring.h"
#include "core/audio/AudioManager.h"
#include "engine/widgets/Button.h"
#include "gameplay/MidiPlayer.h"
#include "platform/midi/MidiFile.h"
#include "support/Sandbox.h"
#include "support/SoundLog.h"

namespace Tovrenix::Melodrift {
namespace {

using Ids = std::vector<int>;

// Offsets count from the first note and are divided by the speed ratio: at ratio 2 with a delay of
// 0.2, the note 0.25 later sounds at (0.2 + 0.25) / 2 = 0.225. Without a delay, the gap of 0.01 is
// dropped and both notes sound together. Time already passed is subtracted, and without spreading
// the delay is ignored too.
TEST(MidiPlayer, ATilesSoundsKeepTheirSpacingAtThePlayingSpeed) {
    const std::vector<NoteData> notes{{5, 60}, {5.01f, 62}, {5.25f, 64}, {5.5f, 65}};
    const struct {
        float ratio;
        bool spread;
        float delay, secondsAgo;
        std::vector<double> moments;
    } cases[] = {{1, true, 0, 0, {0, 0, 0.25, 0.5}},
                 {2, true, 0, 0.01f, {-0.01, -0.01, 0.115, 0.24}},
                 {2, true, 0.2f, 0, {0.1, 0.105, 0.225, 0.35}},
                 {1, false, 0.2f, 0, {0, 0, 0, 0}}};
    for (const auto& [ratio, spread, delay, secondsAgo, moments] : cases) {
        Sandbox box;
        const SoundLog heard;
        // The notes of tiles must sound even while sound effects are muted.
        AudioManager::Instance().MuteSFX = true;
        MidiPlayer::Instance().PlayPianoNotes(notes, ratio, spread, delay, secondsAgo);
        box.Wait(0.6);
        ASSERT_EQ(heard.sounds.size(), notes.size());
        for (std::size_t i = 0; i < notes.size(); ++i) {
            EXPECT_EQ(heard.sounds[i].id, notes[i].nodeID);
            EXPECT_NEAR(heard.sounds[i].moment, moments[i], 1e-5);
        }
    }
}

// The tune holds two chords, 48 with 64 and then 67, and a third audible press wraps to the first.
// Silent presses, before the bank is loaded or while muted, do not use up a chord. Loading an
// unreadable song leaves no chord of the old tune behind.
TEST(MidiPlayer, ButtonsCycleThroughTheTunesChordsUnlessMuted) {
    Sandbox box;
    SoundLog heard;
    WireAudio();
    box.Canvas().Add<Button>(Place::Centre({200, 200}), "button");
    const auto press = [&] {
        box.Press("button");
        return heard.TakeIds();
    };
    const MidiTrack tune{{MidiEvent::NoteOn(0, 48, 90), MidiEvent::NoteOn(0, 64, 90),
                          MidiEvent::NoteOff(100, 64), MidiEvent::NoteOn(100, 67, 90),
                          MidiEvent::NoteOff(200, 67), MidiEvent::NoteOff(300, 48)}};
    MidiPlayer::Instance().LoadSong(MidiFile{.tracks = {tune}}.Write());
    EXPECT_EQ(press(), Ids{}) << "before the bank is loaded";

    AudioManager::Instance().Initialize();
    EXPECT_EQ(press(), (Ids{64, 48}));
    AudioManager::Instance().MuteSFX = true;
    EXPECT_EQ(press(), Ids{});
    AudioManager::Instance().MuteSFX = false;
    EXPECT_EQ(press(), Ids{67});
    EXPECT_EQ(press(), (Ids{64, 48}));

    MidiPlayer::Instance().LoadSong("no tune");
    EXPECT_EQ(press(), Ids{});
}

}  // namespace
}  // namespace Tovrenix::Melodrift
