#pragma once

#include "core/audio/AudioClip.h"
#include "engine/audio/Sequence.h"

namespace Tovrenix::Melodrift {

/// Reads a clip's MIDI file and matches its loudness to the other clips'. A missing or damaged file is
/// logged and gives silence.
Sequence LoadClip(const AudioClip& clip);

}  // namespace Tovrenix::Melodrift
