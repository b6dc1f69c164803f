#pragma once

#include <optional>
#include <vector>

#include "gameplay/field/TouchCover.h"

namespace Tovrenix {
struct Touch;
}

namespace Tovrenix::Melodrift {

class Gameplay;
class InGameUIController;
class NoteMulti;
class NoteSimple;

/// Follows the fingers on the field: decides what each new touch means, and fills the long notes they hold.
class TouchJudge {
public:
    TouchJudge(InGameUIController& field, Gameplay& gameplay);

    /// Once a frame. While touches are not `accepted`, lifted fingers still let go of their notes.
    void ProcessTouches(bool accepted);
    /// Presses the long notes that have now reached a finger which came a little early.
    void ProcessWaitPressNotemulti();
    /// The finger that the field's own presses are rated by: the first, which rests in the corner while
    /// nothing touches the screen.
    std::optional<TouchCover> AutoTouch() const;
    /// Before a note goes back to its pool.
    void Forget(const NoteSimple& note);
    void Reset();

private:
    struct Hold {
        int fingerId;
        NoteMulti* note;
    };
    struct WaitPress {
        TouchCover touch;
        NoteMulti* note;
        bool lifted = false;
    };

    void OnKeyDown(int fingerId);
    void OnTouchBegan(const TouchCover& touch);
    void OnLaneTouched(const TouchCover& touch);
    void PressNote(NoteSimple& note, const TouchCover& touch, bool fingerIsDown = true);
    void OnHoldTouch(int fingerId);
    void ResetTouch(int fingerId);
    /// Field units by which a touch reaches down, for the tile that a fast field has just carried off.
    float Reach() const;

    InGameUIController& field;
    Gameplay& gameplay;
    std::vector<Hold> dicTouch;
    std::vector<WaitPress> LnoteMultiwaitpress;
};

}  // namespace Tovrenix::Melodrift
