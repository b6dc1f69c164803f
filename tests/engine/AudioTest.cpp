/*
 * Tests sound from the sample files up to the whole game. The lower tests pull a Mixer by hand
 * through Desk, which makes their output exact enough to subtract one mix from another. The upper
 * ones run a game on a manual clock with a MixRecorder in place of the sound device, and look at
 * the recorded mix and the log. Commands posted to the mixer take effect when it next renders, so
 * a test chooses what meets in the queue by when it pulls or steps.
 */
#include <cmath>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "support/MixRecorder.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using Sound = std::vector<float>;
constexpr int Rate = 48000;

std::string BankPath(int rate) {
    return fmt::format("{}/resources/Audio/PianoKeysMp3_{}Hz", Files::ProgramFolder(), rate);
}

/// A mixer that is pulled by hand.
struct Desk {
    // Opening a bank that is missing or damaged throws here, at value(), and ends the test.
    explicit Desk(int rate = Rate, int voices = 16)
        : mixer(SampleBank::Open(BankPath(rate)).value(), voices) {}

    void Play(int id, float volume = 1) { mixer.Post(Mixer::PlaySample{id, volume}); }
    // Rounds to whole frames, since a product such as 0.1 * 48000 may land just below the number
    // meant. The desk's time moves on by the seconds asked for.
    Sound Pull(double seconds) {
        Sound sound(std::lround(seconds * mixer.SampleRate()));
        mixer.Render(sound, now);
        now += seconds;
        return sound;
    }

    Mixer mixer;
    double now = 0;
};

/// What the game may ask of the mixer in one frame: the sounds of every tile that can cross the line, a
/// button's chord, and on every track a claim, a volume, a start, a pause and a stop.
void AskForTheLargestBurst(const Sequence& clip) {
    Audio& audio = Audio::Instance();
    // The ids run through 48 to 83 and start again. The low volume keeps the sum of so many sounds
    // small.
    for (int sound = 0; sound < AudioManager::MostTilesAFrame * AudioManager::MostNotesATile; ++sound)
        audio.PlayAt(48 + sound % 36, 0.01f, App().clock.Time());
    for (const int note : {72, 76}) audio.Play(note, 0.01f);
    for (int track = 0; track < Mixer::TrackCount; ++track) {
        const int claimed = audio.ClaimTrack();
        audio.SetTrackVolume(claimed, 0.5f);
        audio.StartTrack(claimed, clip, false);
        audio.PauseTrack(claimed, true);
        audio.StopTrack(claimed);
    }
}

/// A game with sound on the manual clock.
struct Heard : Sandbox {
    // The recorder is attached before Initialize, so that the audio starts up on it and not on a
    // real device.
    Heard() : recorder(MixRecorder::Attach()) {
        AudioManager::Instance().Initialize();
        Step();
    }

    const MixRecorder& recorder;
};

// The second sound must be at least as long as the first, as only the first one's length is
// checked.
Sound Difference(Sound a, const Sound& b) {
    for (std::size_t i = 0; i < a.size(); ++i) a[i] -= b[i];
    return a;
}

// Gives the index from the start of the whole sound, not from the offset. If only silence follows,
// the answer is the sound's size.
std::size_t FirstSound(const Sound& sound, std::size_t from = 0) {
    return std::find_if(sound.begin() + from, sound.end(), [](float value) { return value != 0; }) -
           sound.begin();
}

TEST(SampleBanks, HoldEveryIdInTuneAndAtAnEvenLevel) {
    // Both ends of each range are included.
    const struct { int first, last; } instruments[] = {{12, 108}, {1040, 1075}, {2035, 2075}};
    for (const int rate : {44100, 48000}) {
        // Each id gets a desk of its own, so that no earlier sound rings on into the measurement.
        const auto hear = [rate](int id, double seconds) {
            Desk desk(rate);
            desk.Play(id);
            return desk.Pull(seconds);
        };
        for (const auto [first, last] : instruments)
            for (int id = first; id <= last; ++id) {
                SCOPED_TRACE(fmt::format("id {} at {} Hz", id, rate));
                // The lowest strings have next to no fundamental, so their fourth partial tells.
                const int note = id % 1000, partial = note < 36 ? note + 24 : note;
                // Id 2035, for example, is note 35, measured at 59: the fourth partial lies two
                // octaves, or 24 semitones, above the fundamental.
                const Sound sound = hear(id, 0.5);
                EXPECT_LE(std::abs(CentsOffPitch(sound, rate, partial)), 5);
                // A sample that sounds an octave too low can still be strong at the pitch
                // measured, but it would also be strong an octave below.
                EXPECT_GT(StrengthAt(sound, rate, partial),
                          std::max(0.002, 2 * StrengthAt(sound, rate, note - 12)));
                // The level of the first quarter second must lie between 0.04 and 0.14.
                EXPECT_NEAR(RmsOf(std::span(sound).first(rate / 4)), 0.09, 0.05);
                // Silence at the head of a sample would delay each note played with it.
                EXPECT_LT(FirstSound(sound), 4u);
            }
        for (const int drum :
             {28, 29, 35, 36, 37, 38, 41, 43, 44, 45, 57, 59, 60, 61, 62, 63, 64, 65, 67, 70})
            EXPECT_GT(PeakOf(hear(3000 + drum, 0.1)), 0.1) << drum;
        // Ids without a sample give silence, not an error. 11 and 109 lie just outside the first
        // instrument.
        for (const int id : {-1, 11, 109, 200, 201, 202, 3030}) EXPECT_EQ(PeakOf(hear(id, 0.02)), 0) << id;
    }
}

TEST(SampleBanks, DamagedFilesAreRefused) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/bank", whole = Files::Read(BankPath(Rate)).value();
    // Nothing has been written yet, so this is the case of a missing file.
    EXPECT_FALSE(SampleBank::Open(path));
    for (const std::size_t length : {0, 7, 12, 500, 100000}) {
        ASSERT_TRUE(Files::WriteAtomically(path, whole.substr(0, length)));
        EXPECT_FALSE(SampleBank::Open(path)) << length;
    }
}

TEST(Mixer, TheSeventeenthSoundFadesTheOldestOut) {
    // Quiet enough to stay clear of the limiter. Once the limiter acts, the mix is no longer a
    // plain sum and one sound can't be found by subtraction.
    constexpr float Quiet = 0.2f;
    // Sound 48 is the oldest. With the fifteen from 60 to 74 and the late 80 that makes seventeen:
    // one too many for full, just enough for roomy. The third desk never plays 48, so subtracting
    // its mix from the others leaves 48 alone, once stolen and once kept.
    Desk full, roomy(Rate, 17), withoutOldest;
    full.Play(48, Quiet), roomy.Play(48, Quiet);
    const auto playAndPull = [](Desk& desk) {
        for (int id = 60; id < 75; ++id) desk.Play(id, Quiet);
        desk.Pull(0.1);
        desk.Play(80, Quiet);
        return desk.Pull(0.1);
    };
    const Sound others = playAndPull(withoutOldest);
    const Sound stolen = Difference(playAndPull(full), others), kept = Difference(playAndPull(roomy), others);

    const float level = PeakOf(kept);
    ASSERT_GT(level, 0.01);
    // In its first 10 frames the stolen sound must still be close to the kept one, so the fade
    // starts gently.
    EXPECT_LT(PeakOf(std::span<const float>(Difference(stolen, kept)).first(10)), 0.06 * level)
        << "it is cut off with a click";
    // By the last 50 ms the stolen sound has to be practically gone.
    EXPECT_LT(PeakOf(std::span(stolen).last(Rate / 20)), 0.001 * level);
}

TEST(Mixer, NeverClipsEvenUnderAFloodOfSounds) {
    // 16 sounds just fill the voices, 2000 go far beyond them. The ids 48, 60 and 72 are octaves
    // apart and their peaks add up.
    for (const int count : {16, 2000}) {
        Desk desk;
        for (int i = 0; i < count; ++i) desk.Play(48 + i % 3 * 12);
        const Sound sound = desk.Pull(0.3);
        EXPECT_LT(PeakOf(sound), 1);
        EXPECT_GT(PeakOf(sound), 0.9);
        // Hard clipping would leave long runs of frames at the ceiling. Fewer than 40 of the 14400
        // may come near it.
        EXPECT_LT(std::ranges::count_if(sound, [](float value) { return std::abs(value) > 0.949f; }), 40)
            << "peaks are flattened, not turned down";
    }
}

TEST(Mixer, ALoopSoundsAsIfWrittenOutAndPausesInPlace) {
    // The second note starts at 0.2 and lasts 0.3, so it rings on past the loop's end at 0.3 into
    // the next pass. Written out, the second pass starts its notes at 0.3 and 0.5, and both fall
    // within the 0.55 seconds compared.
    const Sequence loop{{{0, 0.1, 60, 0.5f}, {0.2, 0.3, 67, 0.5f}}, 0.3};
    Sequence writtenOut = loop;
    for (const Sequence::Note& note : loop.notes)
        writtenOut.notes.push_back({note.start + loop.length, note.length, note.id, note.volume});
    Desk looping, straight;
    looping.mixer.Post(Mixer::StartTrack{0, &loop, true});
    straight.mixer.Post(Mixer::StartTrack{0, &writtenOut, false});
    EXPECT_EQ(PeakOf(Difference(looping.Pull(0.55), straight.Pull(0.55))), 0);

    looping.mixer.Post(Mixer::PauseTrack{0, true});
    // This pull takes in the fade that follows the pause; after it the silence must be exact.
    looping.Pull(0.03);
    EXPECT_EQ(PeakOf(looping.Pull(1)), 0);
    looping.mixer.Post(Mixer::PauseTrack{0, false});
    // Sound has to be back within 15 ms, which it would not be if resuming waited for a later
    // note.
    EXPECT_GT(PeakOf(looping.Pull(0.015)), 0.01);
    looping.mixer.Post(Mixer::StopTrack{0});
    looping.Pull(0.4);
    EXPECT_EQ(PeakOf(looping.Pull(0.4)), 0);
}

TEST(Mixer, CountsTheSoundsThatFindNoRoomToWaitForTheirMoment) {
    // Seconds, so far off that none of these sounds comes due and each keeps its place.
    constexpr double FarAhead = 1e6;
    Desk desk;
    for (std::size_t sound = 0; sound < Mixer::Room; ++sound)
        desk.mixer.Post(Mixer::PlaySample{60, 1, FarAhead});
    desk.Pull(0.01);
    EXPECT_EQ(desk.mixer.Lost(), 0u);
    desk.mixer.Post(Mixer::PlaySample{60, 1, FarAhead});
    // A sound that is due at once is lost as well when no place is free.
    desk.mixer.Post(Mixer::PlaySample{62, 1, 0});
    desk.Pull(0.01);
    EXPECT_EQ(desk.mixer.Lost(), 2u);
}

TEST(StreamClock, IgnoresUnevenRequestsAndFollowsDriftAndGaps) {
    StreamClock clock(Rate);
    // The device runs 0.02 % slow. Over 20000 buffers of 256 frames that adds up to 1024 frames,
    // far more than the 24 allowed below, so the clock has to follow the drift.
    const double period = 256.0 / Rate * 1.0002;
    for (int buffer = 0; buffer < 20000; ++buffer) {
        // Halfway through, the stream stands still for 3 seconds.
        const double due = buffer * period + (buffer >= 10000 ? 3 : 0);
        // Requests come 0 to 3 ms late, in turn. The clock must find the true moments behind them
        // to within half a millisecond.
        clock.Observe(buffer * 256, due + buffer % 4 * 0.001);
        ASSERT_NEAR(clock.FrameAt(due), buffer * 256, Rate / 2000.0) << buffer;
    }
}

TEST(Audio, SoundsStartAConstantDelayAfterTheirMomentsWhateverTheFrame) {
    constexpr int Click = 3037;
    // The 96000 Hz device makes the mix run at the 44100 Hz bank's rate.
    for (const auto& [deviceRate, bankRate] : {std::pair{48000, 48000}, {96000, 44100}}) {
        Sandbox box;
        const MixRecorder& recorder = MixRecorder::Attach(deviceRate);
        AudioManager::Instance().Initialize();
        ASSERT_EQ(recorder.SampleRate(), bankRate);
        // One frame at 60 fps plus one buffer of 256 frames: about 22 ms at 48000 Hz.
        EXPECT_LE(Audio::Instance().Delay(), 1.0 / 60 + 256.0 / bankRate);

        for (const double ahead : {-0.0166, -0.004, 0.0, 0.031, 0.2507}) {
            // The pause drives game time and real time apart. The sound is asked for in game time
            // but heard in real time, so a mix-up of the two would show.
            box.PauseFor(0.77);
            box.Wait(1.6);
            // Only frames from here on are searched. The wait before it lets the previous click
            // die away, which would otherwise be found first.
            const std::size_t from = recorder.mix.size();
            const double expected = App().clock.RealTime() + ahead + Audio::Instance().Delay();
            AudioManager::Instance().PlaySoundAt(Click, 1, App().clock.Time() + ahead);
            box.Wait(0.4);
            EXPECT_NEAR(recorder.RealTimeOf(FirstSound(recorder.mix, from)), expected, 0.0001) << ahead;
        }
    }
}

TEST(Audio, TwoFramesOfTheLargestBurstLoseNothingThoughTheAudioThreadTakesNoneBetween) {
    Heard game;
    const Sequence clip{{{0, 0.1, 60, 0.5f}}, 0.2};
    // No step comes between the two bursts, so the commands of both have to fit in the queue
    // together.
    AskForTheLargestBurst(clip);
    AskForTheLargestBurst(clip);
    // Longer than the second that a report of lost sounds may be held back.
    game.Wait(1.5);
    EXPECT_FALSE(game.Logged("no room"));
    EXPECT_GT(PeakOf(game.recorder.mix), 0);
}

TEST(Audio, CommandsThatFindNoRoomAreToldAtMostOnceASecond) {
    Heard game;
    const auto overflow = [](std::size_t by) {
        // Without a step nothing leaves the queue, so exactly the surplus is lost.
        for (std::size_t sound = 0; sound < Mixer::Room + by; ++sound) Audio::Instance().Play(60, 0.01f);
    };
    overflow(5);
    game.Step();
    EXPECT_TRUE(game.Logged("no room for 5 sounds"));
    overflow(3);
    game.Wait(0.5);
    EXPECT_FALSE(game.Logged("no room for 3 sounds"));
    // 0.5 + 0.6 seconds puts this past the one-second limit. The count was held back, not dropped.
    game.Wait(0.6);
    EXPECT_TRUE(game.Logged("no room for 3 sounds"));
}

TEST(Audio, WithoutABankTheGameIsReadyAndSilent) {
    TestHost host;
    const TempFolder empty;
    Application app(host, empty.Path(), empty.Path());
    const MixRecorder& recorder = MixRecorder::Attach();
    AudioManager::Instance().Initialize();
    AudioManager::Instance().PlaySound(60, 1);
    // The recording stays empty even after a frame, so no mix was asked for at all, not even a
    // silent one.
    app.Advance();
    EXPECT_TRUE(AudioManager::Instance().Initialized());
    EXPECT_TRUE(recorder.mix.empty());
}

}  // namespace
}  // namespace Tovrenix::Melodrift
