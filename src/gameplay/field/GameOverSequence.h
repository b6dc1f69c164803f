#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "gameplay/notes/NoteDie.h"

namespace Tovrenix::Melodrift {

class NoteTrack;

/// Shows the player how the run ended, and leaves the note to play next at the bottom of the screen.
class GameOverSequence {
public:
    GameOverSequence(NoteCamera& camera, NoteTrack& track) : camera(camera), track(track) {}

    Routine Miss(NoteSimple* missed);
    Routine WrongTap(FieldPoint touch);
    void Reset();

    std::optional<NoteDie> redTile;

private:
    void LowerCamera(double distance);

    NoteCamera& camera;
    NoteTrack& track;
    Owner tweens;
};

}  // namespace Tovrenix::Melodrift
