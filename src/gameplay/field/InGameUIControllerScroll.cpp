// The field in motion. A frame without a press or a new sound must not allocate.

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/bus/MessageBus.h"
#include "core/session/Counter.h"
#include "gameplay/MidiPlayer.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/Gameplay.h"
#include "gameplay/session/PlayMode.h"
#include "gameplay/view/FieldView.h"

namespace Tovrenix::Melodrift {

// `StepNotes` sounds the notes that crossed the line before `Recycle` lays new ones, so no more than these
// cross in one frame; the mixer's room is reckoned from that.
static_assert(2 * NoteTrack::LiveNotes <= AudioManager::MostTilesAFrame, "each note and its bonus tile");

// Moves the camera first, so that sounding, judging and recycling all work from this frame's
// position. Missing and recycling share one threshold, measured from the bottom of the view. A
// miss cuts the frame short: nothing is recycled or reported, and the missed note stays on the
// field while its ending runs.
void InGameUIController::ProcessUpdate(float speed) {
    cacheDeltaMove = speed * Field::UnitsPerWorldUnit * App().clock.SmoothDeltaTime();
    noteCamera.y += cacheDeltaMove;
    StepNotes();

    const double threshold = noteCamera.Bottom() - GameConfigs().distanOverByMissing;
    if (!CheckMisses(threshold)) return;
    Recycle(threshold);

    const double now = App().clock.FrameRealTime();
    if (!PlayMode::IsOnline() || now - lastUpdateSync <= GameConfigs().TIME_SYNC_LIMIT) return;
    lastUpdateSync = now;
    CallSync(BattleProgress::Playing);
}

void InGameUIController::StepNotes() {
    for (NoteSimple* note : track.Notes()) {
        if (auto* multi = dynamic_cast<NoteMulti*>(note); multi && multi->isActiveAuto) Fill(*multi);
        CheckNoteGoInLine(*note);
    }
    for (NoteBonus& bonus : track.listBonusTiles) {
        // It echoes its neighbour, and must not take a voice of a duet.
        bonus.sounds = &bonus.tile.data->notes;
        CheckNoteGoInLine(bonus);
    }
}

void InGameUIController::CheckNoteGoInLine(NoteSimple& note) {
    const double pastLine = noteCamera.Bottom() + Field::TouchLine - note.tile.bottom;
    if (note.bCheckNoteGoInLine || pastLine <= 0) return;
    note.bCheckNoteGoInLine = true;
    if (!note.sounds) note.sounds = &gameplay.ChooseSounds(*note.tile.data);

    // How far it has overshot tells when, within this frame, it crossed.
    const float shareOfFrame = pastLine < cacheDeltaMove ? static_cast<float>(pastLine / cacheDeltaMove) : 1;
    // With a move of 40 units and an overshoot of 10, the share is 0.25, so in a 16 ms frame the
    // player is told of 4 ms. A note that lies a whole move or more past the line counts as one
    // full frame.
    MidiPlayer::Instance().PlayPianoNotes(*note.sounds, gameplay.SoundTimeRatio(), true,
                                          note.tile.data->soundDelay, shareOfFrame * App().clock.DeltaTime());
    view.ShowSound(note.tile.column);
}

bool InGameUIController::CheckMisses(double threshold) {
    const bool playsItself = PlayMode::PlaysItself();
    for (NoteSimple* note : track.Notes()) {
        if (!note->IsClickable()) continue;
        // Notes run from bottom to top, so the first waiting one that has not sunk far enough ends
        // the scan.
        if (note->GetTopHeightForPass(playsItself) >= threshold) break;
        if (!playsItself) {
            ending = StartRoutine(EndRun(gameOver.Miss(note)));
            return false;
        }
        Press(*note, judge.AutoTouch());
        // The note's own bottom edge stands in for the touch height, so the fill starts at its
        // least value, 320.
        if (auto* multi = dynamic_cast<NoteMulti*>(note)) multi->OnShowUIWhenPress(note->tile.bottom);
    }
    return true;
}

void InGameUIController::Recycle(double threshold) {
    const auto hasLeft = [threshold](const NoteSimple& note) {
        return note.GetTopHeightForReset() < threshold;
    };
    std::erase_if(track.listBonusTiles, hasLeft);
    // Each round asks for a new span, because PushToPool erases from the list beneath the old one.
    // The search passes over waiting notes, so an unplayed note is never recycled here.
    while (true) {
        const auto notes = track.Notes();
        const auto played = std::ranges::find_if_not(notes, &NoteSimple::IsClickable);
        if (played == notes.end() || !hasLeft(**played)) return;
        NoteSimple& note = **played;
        if (PlayMode::IsOnline())
            Counter::AddNote(std::to_string(note.tile.tileIndex), note.tile.data->score);
        // The judge must drop its pointers before the note is pooled: a pool hands out its latest
        // return first, so the next tile of that kind can be this very object. Read what is needed
        // from the note before PushToPool.
        judge.Forget(note);
        track.PushToPool(note);
        gameplay.GenerateNextTile();
    }
}

Routine InGameUIController::EndRun(Routine sequence) {
    gameplay.ChangeStatusToGameOver();
    co_await std::move(sequence);
    if (!PlayMode::IsOnline()) {
        gameplay.ProcessGameOverEvent();
        co_return;
    }
    MessageBus::Annouce({MessageBusType::OnMeDieOnline});
    CallSync(BattleProgress::Out);
    gameplay.ChangeStatusToGameOver();
}

void InGameUIController::CallSync(BattleProgress::Status gameStatus) {
    Counter& counter = Counter::Instance();
    const BattleProgress progress{gameStatus, Counter::GetQuantity(Counter::KeyScore), counter.bad,
                                  counter.note};
    // The counted notes are cleared only once a report returns true; otherwise they stay and go
    // out with a later one.
    if (gameplay.Battle() && gameplay.Battle()->ReportProgress(progress)) counter.note.clear();
}

}  // namespace Tovrenix::Melodrift
