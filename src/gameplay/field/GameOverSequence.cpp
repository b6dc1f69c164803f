/*
 * Plays one of two timed endings, for a missed note or a wrong tap. Each strikes the same note,
 * pauses, and then moves the camera so that the player sees the tile in question.
 */
#include "gameplay/field/GameOverSequence.h"

#include "core/data/GameManager.h"
#include "gameplay/MidiPlayer.h"
#include "gameplay/field/NoteTrack.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int PIANO_NOTE_GAME_OVER = 36;

void Blink(const Owner& owner, NoteSimple& note) {
    constexpr int Toggles = 8;
    constexpr float ToggleTime = 0.1f;
    // Even steps show the note and odd ones hide it. At t = 1 the step is 8, so the note ends up
    // visible.
    const auto toggle = [&note](float t) { note.visible = static_cast<int>(t * Toggles) % 2 == 0; };
    App().tweens.Start(owner, Toggles * ToggleTime, toggle).WithEase(Ease::Linear);
}

}  // namespace

Routine GameOverSequence::Miss(NoteSimple* missed) {
    MidiPlayer::Instance().PlayPianoNote(PIANO_NOTE_GAME_OVER, 1);
    co_await Seconds(0.4);
    LowerCamera(missed->GetDistanceAcceptPass() * camera.Scale() + GameConfigs().distanOverByMissing);
    co_await Seconds(0.4);
    // Blinking lasts 8 * 0.1 = 0.8 s, so it outlives this routine's last wait by 0.3 s.
    Blink(tweens, *missed);
    co_await Seconds(0.5);
}

Routine GameOverSequence::WrongTap(FieldPoint touch) {
    for (const NoteSimple* note : track.Notes()) {
        if (!note->SpansHeight(touch.y)) continue;
        redTile = NoteDie{note->tile, App().clock.Time()};
        // The red tile copies the row at the touched height but takes the touched column: x = 600
        // gives 600 / 272 = 2.
        redTile->tile.column = static_cast<int>(touch.x) / Field::tileWidth;
    }
    MidiPlayer::Instance().PlayPianoNote(PIANO_NOTE_GAME_OVER, 1);
    co_await Seconds(0.4);
    // Brings the tile's bottom edge to the bottom of the screen. With the screen's bottom at 5000
    // and the tile's at 4800 the camera sinks by 200; a negative distance would raise it.
    if (const NoteSimple* next = track.LowestPlayable()) LowerCamera(camera.Bottom() - next->tile.bottom);
    co_await Seconds(0.8);
}

void GameOverSequence::LowerCamera(double distance) {
    constexpr float MoveTime = 0.5f;
    App()
        .tweens
        .Start(tweens, MoveTime,
               [this, from = camera.y, distance](float t) { camera.y = from - distance * t; })
        .WithEase(Ease::InOutQuad);
}

void GameOverSequence::Reset() {
    tweens.Renew();
    redTile.reset();
}

}  // namespace Tovrenix::Melodrift
