// bake_samples SOUNDFONT RATE OUTPUT: records every sound id into a sample bank.
// It uses none of the game's libraries, so that changing the game does not bake the banks again.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fluidsynth.h>

#include "engine/audio/BankFormat.h"
#include "engine/base/CHandle.h"

using namespace Tovrenix;

namespace {

using Recording = std::vector<float>;

struct Instrument {
    int firstId;
    int bank, program;
    std::vector<int> keys;
    /// Seconds that a low key rings. The game never lifts a key, so each sample dies away by itself.
    double ringTime;
    /// The RMS of a sample's beginning, where 1 is full scale.
    float level;
};

constexpr int DrumBank = 128;
constexpr int Velocity = 88;
constexpr double BeginningSeconds = 0.25;
constexpr double TuningSeconds = 0.5;
constexpr float HighestPeak = 0.6f;

std::vector<int> Keys(int first, int last) {
    std::vector<int> keys;
    for (int key = first; key <= last; ++key) keys.push_back(key);
    return keys;
}

/// In order of their ids.
std::vector<Instrument> Instruments() {
    const std::vector<int> drums{28, 29, 35, 36, 37, 38, 41, 43, 44, 45,
                                 57, 59, 60, 61, 62, 63, 64, 65, 67, 70};
    return {{0, 0, 0, Keys(12, 108), 2.6, 0.12f},     // grand piano
            {1000, 0, 32, Keys(40, 75), 1.3, 0.13f},  // upright bass
            {2000, 0, 33, Keys(35, 75), 1.3, 0.13f},  // electric bass
            {3000, DrumBank, 0, drums, 1.4, 0.07f}};
}

class Studio {
public:
    Studio(const char* soundFont, int rate) : settings(new_fluid_settings()), rate(rate) {
        fluid_settings_setnum(settings.get(), "synth.sample-rate", rate);
        fluid_settings_setnum(settings.get(), "synth.gain", 1);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Unpacking only our four instruments takes a fraction of the time.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        synth.reset(new_fluid_synth(settings.get()));
        font = fluid_synth_sfload(synth.get(), soundFont, 0);
        if (font == FLUID_FAILED) throw std::runtime_error(std::string("cannot load ") + soundFont);
        fluid_synth_set_interp_method(synth.get(), -1, FLUID_INTERP_7THORDER);
    }

    void Select(const Instrument& instrument) {
        if (fluid_synth_program_select(synth.get(), 0, font, instrument.bank, instrument.program) != FLUID_OK)
            throw std::runtime_error("no program " + std::to_string(instrument.program));
    }

    /// Of one microphone: the sum of both would cancel some partials.
    Recording Record(int key, double seconds, float cents = 0) {
        Recording left(static_cast<std::size_t>(seconds * rate)), right(left.size());
        fluid_synth_set_gen(synth.get(), 0, GEN_FINETUNE, cents);
        fluid_synth_noteon(synth.get(), 0, key, Velocity);
        Write(left, right);
        fluid_synth_all_sounds_off(synth.get(), 0);
        Recording rest(1024);
        Write(rest, rest);
        return left;
    }

private:
    void Write(Recording& left, Recording& right) {
        fluid_synth_write_float(synth.get(), int(left.size()), left.data(), 0, 1, right.data(), 0, 1);
    }

    CHandle<fluid_settings_t, delete_fluid_settings> settings;
    CHandle<fluid_synth_t, delete_fluid_synth> synth;
    int font = 0;
    int rate;
};

float Peak(const Recording& sound) {
    return std::abs(std::ranges::max(sound, {}, [](float value) { return std::abs(value); }));
}

/// Goertzel's filter under a parabolic window.
double PowerAt(const Recording& sound, double hertz, int rate) {
    const double factor = 2 * std::cos(2 * std::numbers::pi * hertz / rate);
    double last = 0, beforeLast = 0;
    for (std::size_t i = 0; i < sound.size(); ++i)
        beforeLast =
            std::exchange(last, sound[i] * double(i * (sound.size() - i)) + factor * last - beforeLast);
    return last * last + beforeLast * beforeLast - factor * last * beforeLast;
}

/// The recorded instruments are up to 40 cents off, and songs play them together.
float CentsOffPitch(const Recording& sound, int key, int rate) {
    // The lowest strings have next to no fundamental, so their fourth partial tells.
    const int partial = key < 36 ? key + 24 : key;
    const auto power = [&](int cents) {
        return PowerAt(sound, 440 * std::exp2((partial - 69 + cents / 100.0) / 12), rate);
    };
    std::pair<double, int> strongest;
    for (int cents = -60; cents <= 60; cents += 2) strongest = std::max(strongest, {power(cents), cents});
    return float(strongest.second);
}

/// Cuts the silence at both ends, so that a sound starts on its first frame.
void Trim(Recording& sound) {
    const auto above = [peak = Peak(sound)](float share) {
        return [=](float value) { return std::abs(value) > peak * share; };
    };
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), above(0.0005f)).base(), sound.end());
    sound.erase(sound.begin(), std::ranges::find_if(sound, above(0.004f)));
}

void FadeOut(Recording& sound) {
    const std::span<float> tail = std::span(sound).last(sound.size() * 2 / 3);
    for (std::size_t i = 0; i < tail.size(); ++i)
        tail[i] *= float(0.5 + 0.5 * std::cos(std::numbers::pi * double(i + 1) / double(tail.size())));
}

void SetLevel(Recording& sound, float level, int rate) {
    const auto span = static_cast<std::size_t>(BeginningSeconds * rate);
    double energy = 0;
    for (const float value : std::span(sound).first(std::min(span, sound.size()))) energy += value * value;
    const float gain = std::min(level / float(std::sqrt(energy / double(span))), HighestPeak / Peak(sound));
    for (float& value : sound) value *= gain;
}

Recording MakeSample(Studio& studio, const Instrument& instrument, int key, int rate) {
    const bool pitched = instrument.bank != DrumBank;
    const float retuning = pitched ? -CentsOffPitch(studio.Record(key, TuningSeconds), key, rate) : 0;
    // High strings die sooner, and the ear takes them for louder.
    const double octavesUp = pitched ? std::max(key - 67, 0) / 12.0 : 0;
    Recording sound = studio.Record(key, instrument.ringTime * std::pow(0.8, octavesUp), retuning);
    if (Peak(sound) < 1e-4f)
        throw std::runtime_error("no sound for id " + std::to_string(instrument.firstId + key));
    Trim(sound);
    FadeOut(sound);
    SetLevel(sound, instrument.level * float(std::pow(0.8, octavesUp)), rate);
    return sound;
}

template <class T>
void Write(std::ofstream& file, std::span<const T> values) {
    file.write(reinterpret_cast<const char*>(values.data()), std::streamsize(values.size_bytes()));
}

void Bake(const char* soundFont, int rate, const std::string& output) {
    Studio studio(soundFont, rate);
    std::vector<BankFormat::Entry> entries;
    std::vector<std::int16_t> frames;
    for (const Instrument& instrument : Instruments()) {
        studio.Select(instrument);
        for (const int key : instrument.keys) {
            const Recording sound = MakeSample(studio, instrument, key, rate);
            entries.push_back(
                {instrument.firstId + key, std::uint32_t(frames.size()), std::uint32_t(sound.size())});
            for (const float value : sound) frames.push_back(std::int16_t(std::lround(value * 32767)));
        }
    }

    // A running game has the old file mapped, so that one must not be written over.
    const std::string temporary = output + ".new";
    const BankFormat::Header header{BankFormat::Magic, std::uint32_t(rate), std::uint32_t(entries.size())};
    std::ofstream file(temporary, std::ios::binary);
    Write<BankFormat::Header>(file, {&header, 1});
    Write<BankFormat::Entry>(file, entries);
    Write<std::int16_t>(file, frames);
    file.close();
    if (!file || std::rename(temporary.c_str(), output.c_str()) != 0)
        throw std::runtime_error("cannot write " + output);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: bake_samples SOUNDFONT RATE OUTPUT");
        Bake(argv[1], std::stoi(argv[2]), argv[3]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake_samples: %s\n", error.what());
        return 1;
    }
}
