/*
 * Connects the button sounds signal to the MIDI player, so widgets need not know about it; the
 * ButtonSounds service must be provided first.
 */
#include "app/wiring/AudioWiring.h"

#include "engine/widgets/Button.h"
#include "gameplay/MidiPlayer.h"

namespace Tovrenix::Melodrift {

void WireAudio() {
    App().services.Get<ButtonSounds>().onPlayNextNote.Connect(&MidiPlayer::Instance(),
                                                              &MidiPlayer::PlayNextNote);
}

}  // namespace Tovrenix::Melodrift
