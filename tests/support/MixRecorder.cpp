/*
 * Stands in for a sound device by pulling audio from the mixer whenever the application's clock
 * says a buffer is due, and keeps every sample in `mix`. `origin` ties the two together: it is the
 * real time at which frame 0 of `mix` would sound, and it is moved whenever playback resumes or
 * the buffer is emptied. The free functions then measure such recordings by level and pitch.
 */
#include "support/MixRecorder.h"

#include <cmath>
#include <numbers>

#include "engine/Application.h"
#include "engine/audio/Audio.h"

namespace Tovrenix::Melodrift {

MixRecorder& MixRecorder::Attach(int nativeRate) {
    auto made = std::make_unique<MixRecorder>(nativeRate);
    MixRecorder& recorder = *made;
    Audio::Instance().Connect(std::move(made));
    return recorder;
}

MixRecorder::MixRecorder(int nativeRate) : nativeRate(nativeRate) {
    App().onFrame.Connect(this, &MixRecorder::CatchUp);
}

void MixRecorder::Start(Mixer& source) {
    mixer = &source;
    SetPaused(false);
}

void MixRecorder::SetPaused(bool paused) {
    // Places the next frame at the present moment, so a pause leaves no gap to catch up. With
    // 48000 frames at 48000 Hz and a clock at 10 s, the origin becomes 9.
    if (!paused && mixer) origin = App().clock.RealTime() - double(mix.size()) / SampleRate();
}

int MixRecorder::SampleRate() const {
    // Valid only after Start has supplied the mixer.
    return mixer->SampleRate();
}

double MixRecorder::RealTimeOf(std::size_t frame) const {
    return origin + double(frame) / SampleRate();
}

void MixRecorder::Forget() {
    // Must precede the clear, because the new origin is the time that the old length had reached.
    if (mixer) origin = RealTimeOf(mix.size());
    mix.clear();
}

void MixRecorder::CatchUp() {
    while (mixer && RealTimeOf(mix.size()) <= App().clock.RealTime()) {
        // Read before the resize, which would shift it by one buffer.
        const double askedAt = RealTimeOf(mix.size());
        mix.resize(mix.size() + Mixer::BufferFrames);
        mixer->Render(std::span(mix).last(Mixer::BufferFrames), askedAt);
    }
}

float PeakOf(std::span<const float> sound) {
    float peak = 0;
    for (const float value : sound) peak = std::max(peak, std::abs(value));
    return peak;
}

float RmsOf(std::span<const float> sound) {
    double energy = 0;
    for (const float value : sound) energy += value * value;
    return float(std::sqrt(energy / double(sound.size())));
}

double StrengthAt(std::span<const float> sound, int sampleRate, double note) {
    // Goertzel's filter under a parabolic window.
    const double hertz = 440 * std::exp2((note - 69) / 12);
    const double factor = 2 * std::cos(2 * std::numbers::pi * hertz / sampleRate);
    const double count = double(sound.size());
    double last = 0, beforeLast = 0, at = 0;
    for (const float *value = sound.data(), *end = value + sound.size(); value != end;
         ++value, at += 1 / count) {
        // The window 6t(1 - t) averages 1 over the stretch, so it softens the edges without
        // changing the level; the final 2 / count then brings a sine of amplitude 1 out at about
        // 1.
        const double next = *value * 6 * at * (1 - at) + factor * last - beforeLast;
        beforeLast = last;
        last = next;
    }
    return 2 * std::sqrt(last * last + beforeLast * beforeLast - factor * last * beforeLast) / count;
}

double CentsOffPitch(std::span<const float> sound, int sampleRate, int note) {
    double best = 0, bestStrength = 0;
    // Tries every 5 cents up to a semitone either way. Silence never beats the initial strength of
    // 0 and so reports 0.
    for (int cents = -100; cents <= 100; cents += 5) {
        const double strength = StrengthAt(sound, sampleRate, note + cents / 100.0);
        if (strength > bestStrength) best = cents, bestStrength = strength;
    }
    return best;
}

}  // namespace Tovrenix::Melodrift
