/*
 * Plays the game's sounds through the audio manager and measures the recorded mix. A Listener sets
 * up a sandbox with a recorder, and its Hear method lets time pass and returns what was added
 * meanwhile. One test compares the loudness of the clips and the silence after them; the other
 * follows the looping menu music across its seam and through the controls of its source.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "core/audio/AudioEffect.h"
#include "core/audio/AudioManager.h"
#include "core/audio/ClipLoader.h"
#include "support/MixRecorder.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

// Samples in one second of the recorded mix; the windows below are fractions of it.
constexpr std::size_t Rate = 48000;

struct Listener : Sandbox {
    Listener() { AudioManager::Instance().Initialize(); }

    /// What is heard in the next seconds.
    std::span<const float> Hear(double seconds) {
        // Noted before the wait, so that the result holds the new samples alone. It is a view into
        // the recording and not a copy, so use it before more time passes.
        const std::size_t from = recorder.mix.size();
        Wait(seconds);
        return std::span(recorder.mix).subspan(from);
    }

    // Initialised before the constructor's body runs, so the recorder is attached by the time the
    // audio manager starts.
    const MixRecorder& recorder = MixRecorder::Attach();
};

/// Of the loudest 0.4 s, relative to full scale.
double LoudestDecibels(std::span<const float> sound) {
    // 19200 samples, moved on by 4800 at a time, so neighbouring windows overlap by three
    // quarters. A sound shorter than one window leaves the loudest at 0, which gives minus
    // infinity.
    constexpr std::size_t Window = Rate * 4 / 10;
    float loudest = 0;
    for (std::size_t at = 0; at + Window <= sound.size(); at += Window / 4)
        loudest = std::max(loudest, RmsOf(sound.subspan(at, Window)));
    return 20 * std::log10(loudest);
}

TEST(AudioClips, AllAreAboutEquallyLoudAndDieAway) {
    for (const AudioClip& clip :
         {Clips::LevelUp, Clips::Win, Clips::Lose, Clips::Die, Clips::Reward, Clips::Welcome, Clips::Menu}) {
        Listener box;
        AudioEffect::Instance().PlaySound(clip);
        const double heard = LoudestDecibels(box.Hear(LoadClip(clip).length + 1.2));
        // Takes out the clip's own loudness factor first: at a factor of 0.5, about -6 dB, a
        // measured -26.5 dB counts as -20.5. Results from -23 to -18 pass.
        EXPECT_NEAR(heard - 20 * std::log10(clip.loudness), -20.5, 2.5) << clip.resource;
        // Continues 1.2 s after the clip's length, where the mix must be exactly zero.
        EXPECT_EQ(PeakOf(box.Hear(0.2)), 0) << clip.resource;
    }
}

TEST(AudioClips, TheMenuMusicGoesRoundWithoutAGapAndObeysItsSource) {
    Listener box;
    // Optional, so that the last check can destroy the source while it is playing.
    std::optional<AudioSource> music(std::in_place);
    music->Play(Clips::Menu, true);
    const double length = LoadClip(Clips::Menu).length;
    box.Wait(length - 0.5);
    // Begins half a second before the clip's end, which puts the seam in the middle. Each 20 ms
    // slice is tested by itself, as an average over the whole second would hide a short gap.
    const std::span<const float> seam = box.Hear(1);
    for (std::size_t at = 0; at + Rate / 50 <= seam.size(); at += Rate / 50)
        EXPECT_GT(RmsOf(seam.subspan(at, Rate / 50)), 0.004);

    // Skips 0.4 s after the change before it listens. The checks below build on one another: each
    // starts from the state the previous one left, so their order matters.
    const auto isHeardAfter = [&](auto change) {
        change();
        box.Wait(0.4);
        return PeakOf(box.Hear(0.5)) > 0;
    };
    EXPECT_FALSE(isHeardAfter([&] { music->Pause(); }));
    EXPECT_TRUE(isHeardAfter([&] { music->Resume(); }));
    EXPECT_FALSE(isHeardAfter([&] { music->SetVolume(0); }));
    EXPECT_TRUE(isHeardAfter([&] { music->SetVolume(1); }));
    // Pausing and resuming must not revive a source that has been stopped.
    EXPECT_FALSE(isHeardAfter([&] { music->Stop(), music->Pause(), music->Resume(); }));
    EXPECT_TRUE(isHeardAfter([&] { music->Play(Clips::Menu, true); }));
    EXPECT_FALSE(isHeardAfter([&] { music.reset(); }));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
