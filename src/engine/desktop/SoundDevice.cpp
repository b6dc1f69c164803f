/*
 * Plays a mixer through SDL, which calls `Fill` on its own audio thread whenever it needs samples.
 * The constructor starts the audio system and learns the native rate, and `Start` opens the device
 * and sets it running. Without a driver or device the other calls do nothing. The clock and the
 * mixer must outlive this object, since the callback uses both until the device is closed.
 */
#include "engine/desktop/SoundDevice.h"

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/time/Clock.h"

namespace Tovrenix {

SoundDevice::SoundDevice(const Clock& clock)
    : clock(clock), hasDriver(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec native{};
    if (!hasDriver)
        Log::Warning("No sound driver; playing without sound: {}", SDL_GetError());
    else if (SDL_GetDefaultAudioInfo(nullptr, &native, SDL_FALSE) == 0 && native.freq > 0)
        nativeRate = native.freq;
}

SoundDevice::~SoundDevice() {
    // Closing the device ends the callbacks, so it comes before the audio system and the members
    // they use go away.
    if (device) SDL_CloseAudioDevice(device);
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Start(Mixer& source) {
    if (!hasDriver) return;
    // Set before the device opens, because the audio thread reads it.
    mixer = &source;
    const SDL_AudioSpec wanted{.freq = source.SampleRate(),
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = Mixer::BufferFrames,
                               .callback = &Fill,
                               .userdata = this};
    // No changes to the format are allowed, so SDL converts where the hardware differs and `Fill`
    // can count on mono floats.
    device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (!device) Log::Warning("No sound device; playing without sound: {}", SDL_GetError());
    // SDL opens devices paused.
    SetPaused(false);
}

void SoundDevice::SetPaused(bool paused) {
    if (device) SDL_PauseAudioDevice(device, paused);
}

void SoundDevice::Fill(void* self, std::uint8_t* stream, int bytes) {
    const auto& output = *static_cast<SoundDevice*>(self);
    output.mixer->Render({reinterpret_cast<float*>(stream), bytes / sizeof(float)}, output.clock.RealTime());
}

}  // namespace Tovrenix
