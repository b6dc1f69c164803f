/*
 * Turns the fingers of each frame into presses, holds and wrong taps. A new touch goes through
 * OnTouchBegan to the start tile, a bonus or a note, and falls to OnLaneTouched if it met nothing.
 * Two lists carry state between frames: dicTouch ties fingers to the long notes they fill, and
 * LnoteMultiwaitpress keeps early touches until ProcessWaitPressNotemulti can press their notes.
 * Both hold plain pointers to pooled notes, so Forget has to run before a note is returned.
 */
#include "gameplay/field/TouchJudge.h"

#include <algorithm>

#include "core/data/GameManager.h"
#include "engine/input/Input.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/Gameplay.h"

namespace Tovrenix::Melodrift {

TouchJudge::TouchJudge(InGameUIController& field, Gameplay& gameplay) : field(field), gameplay(gameplay) {}

void TouchJudge::ProcessTouches(bool accepted) {
    for (const Touch& touch : App().input.Touches()) {
        // A new touch also clears its finger id, so that a hold left under the same id cannot pass
        // to it. This comes before the test of accepted, or a finger lifted in the meantime would
        // keep its note.
        if (touch.IsLifted() || touch.phase == TouchPhase::Began) ResetTouch(touch.fingerId);
        if (!accepted || touch.overWidget || touch.IsLifted()) continue;
        if (touch.phase != TouchPhase::Began)
            OnHoldTouch(touch.fingerId);
        else if (touch.fingerId >= Input::FirstLaneFinger)
            OnKeyDown(touch.fingerId);
        else
            OnTouchBegan({touch.fingerId, touch.position});
    }
}

// A slow frame brings several keys, all placed on one tile, though each is meant for the next.
void TouchJudge::OnKeyDown(int fingerId) {
    if (const std::optional<Vec2> position = field.LocateKey(fingerId - Input::FirstLaneFinger))
        OnTouchBegan({fingerId, *position});
}

void TouchJudge::OnTouchBegan(const TouchCover& touch) {
    const FieldPoint point = field.GetRootPositionHit(touch);
    if (gameplay.CurrentGameStage() != GameState::Playing && field.IsOnStartTile(point, Reach()))
        return field.PressStartTile();

    // Read before StartGame changes the stage. The touch that resumes play may press a note, but
    // is not judged as a wrong tap if it meets none.
    const bool resumes = gameplay.CurrentGameStage() == GameState::Continue;
    if (resumes) gameplay.StartGame();
    if (!IsScrolling(gameplay.CurrentGameStage())) return;

    NoteSimple* note = field.track.HitTest(point, Reach());
    if (auto* bonus = dynamic_cast<NoteBonus*>(note))
        field.PressBonus(*bonus);
    else if (note && field.track.CanTouchNote(*note))
        PressNote(*note, touch);
    else if (!note && !resumes)
        OnLaneTouched(touch);
}

void TouchJudge::OnLaneTouched(const TouchCover& touch) {
    const FieldPoint point = field.GetRootPositionHit(touch);
    if (point.x < 0 || point.x >= Field::Width) return;
    const NoteTrack::LaneVerdict verdict = field.track.CheckGameOver(point);
    // A rescued single tile is pressed at once, while a long note waits until its bottom edge has
    // come down to the finger.
    if (verdict.gameOver)
        field.GameOverByPressWrong(point);
    else if (auto* multi = dynamic_cast<NoteMulti*>(verdict.rescued))
        LnoteMultiwaitpress.push_back({touch, multi});
    else if (verdict.rescued)
        PressNote(*verdict.rescued, touch);
}

float TouchJudge::Reach() const {
    const GameConfigModel& config = GameConfigs();
    const float span = config.maxSpeedOverlapRect - config.startSpeedToOverlap;
    const float over = gameplay.GetCurrentSpeed() - config.startSpeedToOverlap;
    // If the overlap starts at speed 4 and is full at 8, speed 5 gives a share of 0.25. When both
    // limits are equal the division is skipped, and the reach jumps from nothing to full above
    // that speed.
    const float share = span != 0 ? Clamp01(over / span) : over > 0 ? 1 : 0;
    return config.maxRectTouch * share * Field::UnitsPerWorldUnit;
}

void TouchJudge::PressNote(NoteSimple& note, const TouchCover& touch, bool fingerIsDown) {
    field.Press(note, touch);
    auto* multi = dynamic_cast<NoteMulti*>(&note);
    if (!multi) return;
    multi->OnShowUIWhenPress(field.GetRootPositionHit(touch).y);
    multi->isHeld = fingerIsDown;
    if (fingerIsDown) dicTouch.push_back({touch.fingerId, multi});
}

void TouchJudge::OnHoldTouch(int fingerId) {
    const auto hold = std::ranges::find(dicTouch, fingerId, &Hold::fingerId);
    // While the field is not scrolling the hold is kept but does not fill, so it can go on
    // afterwards.
    if (hold == dicTouch.end() || !IsScrolling(gameplay.CurrentGameStage())) return;
    field.Fill(*hold->note);
    if (hold->note->IsMoveCompleted()) ResetTouch(fingerId);
}

void TouchJudge::ResetTouch(int fingerId) {
    // An early touch that lifts is marked rather than removed: its note is still pressed when it
    // arrives, but nobody holds it.
    for (WaitPress& waiting : LnoteMultiwaitpress)
        if (waiting.touch.fingerId == fingerId) waiting.lifted = true;
    const auto hold = std::ranges::find(dicTouch, fingerId, &Hold::fingerId);
    if (hold == dicTouch.end()) return;
    hold->note->isHeld = false;
    dicTouch.erase(hold);
}

// The finger's place is converted again each time, since it is stored in canvas units while the
// field moves past it. PressNote adds to dicTouch and leaves the waiting list alone, so the loop
// may call it.
void TouchJudge::ProcessWaitPressNotemulti() {
    for (const WaitPress& waiting : LnoteMultiwaitpress)
        if (waiting.note->IsClickable() &&
            waiting.note->tile.bottom <= field.GetRootPositionHit(waiting.touch).y)
            PressNote(*waiting.note, waiting.touch, !waiting.lifted);
    std::erase_if(LnoteMultiwaitpress, [](const WaitPress& waiting) { return !waiting.note->IsClickable(); });
}

std::optional<TouchCover> TouchJudge::AutoTouch() const {
    const std::vector<Touch>& touches = App().input.Touches();
    if (touches.empty()) return TouchCover{0, {0, field.noteCamera.canvas.y}};
    const auto first = std::ranges::find(touches, 0, &Touch::fingerId);
    // Without finger 0, or with it over a widget, there is no touch to rate by, even if other
    // fingers are down.
    if (first == touches.end() || first->overWidget) return std::nullopt;
    return TouchCover{0, first->position};
}

void TouchJudge::Forget(const NoteSimple& note) {
    std::erase_if(dicTouch, [&](const Hold& hold) { return hold.note == &note; });
    std::erase_if(LnoteMultiwaitpress, [&](const WaitPress& waiting) { return waiting.note == &note; });
}

void TouchJudge::Reset() {
    dicTouch.clear();
    LnoteMultiwaitpress.clear();
}

}  // namespace Tovrenix::Melodrift
