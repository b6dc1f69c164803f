#pragma once

#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace Tovrenix::Melodrift {

/// Notes what the current application plays from now on, without mixing it.
class SoundLog : public Owner {
public:
    SoundLog() {
        Audio::Instance().onSound.Connect(*this,
                                          [this](const PlayedSound& sound) { sounds.push_back(sound); });
        Audio::Instance().onSequence.Connect(*this,
                                             [this](std::string_view name) { clips.emplace_back(name); });
    }

    /// The ids since the last call.
    std::vector<int> TakeIds() {
        std::vector<int> ids;
        for (const PlayedSound& sound : std::exchange(sounds, {})) ids.push_back(sound.id);
        return ids;
    }

    std::vector<PlayedSound> sounds;
    /// Resource names, such as "Audio/LevelUp".
    std::vector<std::string> clips;
};

}  // namespace Tovrenix::Melodrift
