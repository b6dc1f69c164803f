/*
 * Loads the sample bank once and passes sound ids on to `Audio`, which does the playing.
 */
#include "core/audio/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {

// With the burst of 442 that the header works out, the mixer needs room for 884 commands.
static_assert(2 * AudioManager::LargestBurst <= Mixer::Room,
              "two frames of sounds fit, should the audio thread miss one");

void AudioManager::Initialize() {
    if (initialized) return;
    // Set before the load, so a bank that fails is not tried again.
    initialized = true;
    Audio& audio = Audio::Instance();
    // A device at any rate other than 48000 gets the 44100 Hz bank.
    const std::string_view bank =
        audio.NativeSampleRate() == 48000 ? "Audio/PianoKeysMp3_48000Hz" : "Audio/PianoKeysMp3_44100Hz";
    if (!audio.LoadBank(bank, maxSFXStream))
        Log::Error("The sample bank {} is missing or damaged; playing without sound", bank);
}

void AudioManager::PlaySound(int id, float volume) {
    Audio::Instance().Play(id, volume);
}

void AudioManager::PlaySoundAt(int id, float volume, double moment) {
    Audio::Instance().PlayAt(id, volume, moment);
}

}  // namespace Tovrenix::Melodrift
