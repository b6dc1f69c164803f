#pragma once

#include "gameplay/field/GameOverSequence.h"
#include "gameplay/field/NoteTrack.h"
#include "gameplay/field/TouchJudge.h"
#include "gameplay/session/BattleLink.h"

namespace Tovrenix::Melodrift {

class FieldView;

/// The field takes touches in `READY` and `PLAYING`.
enum class GameplayState { FINISHED = 0, LOADING = 1, READY = 2, PLAYING = 3 };

/// The note field: it scrolls, sounds each tile at the touch line, plays the notes that are pressed,
/// ends the run at a miss, and asks the session for a new tile whenever an old one has left.
class InGameUIController : public Node {
public:
    explicit InGameUIController(Gameplay& gameplay);

    // The session's side

    void ResetForNewGame();
    void CreateNewNote(const TilePlacement& tile, std::optional<BonusType> bonus);
    void OnProcessInputControl();
    /// One frame's scroll, at a speed in world units a second.
    void ProcessUpdate(float speed);

    // The judge's side

    FieldPoint GetRootPositionHit(const TouchCover& touch) const {
        return noteCamera.ToField(touch.position);
    }
    /// Where on the canvas a lane key would touch now; nothing while the next tile is above the screen.
    std::optional<Vec2> LocateKey(int lane) const;
    bool IsOnStartTile(FieldPoint touch, float reach) const;
    void PressStartTile();
    /// The note must be playable. Without a touch no rating is shown.
    void Press(NoteSimple& note, std::optional<TouchCover> touch);
    void PressBonus(NoteBonus& bonus);
    /// Fills a long note by one frame's scroll.
    void Fill(NoteMulti& note);
    void GameOverByPressWrong(FieldPoint touch);

    /// A tile's middle on the canvas.
    Vec2 CentreOf(const TilePlacement& tile) const;
    /// The start tile while it shows, else the lowest note that waits to be played.
    std::optional<TilePlacement> NextTile() const;

    NoteCamera noteCamera;
    NoteTrack track;
    GameplayState gameplayState = GameplayState::LOADING;
    bool canTouch = true;

protected:
    void OnEnable() override;

private:
    void OnGameplayReady();
    void OnGameplayStarted();
    void PlayAutoGame();

    void CheckNoteGoInLine(NoteSimple& note);
    void StepNotes();
    /// False when a note was missed.
    bool CheckMisses(double threshold);
    void Recycle(double threshold);
    Routine EndRun(Routine sequence);
    void CallSync(BattleProgress::Status gameStatus);

    Gameplay& gameplay;
    TouchJudge judge;
    GameOverSequence gameOver{noteCamera, track};
    FieldView& view;
    RoutineHandle ending;
    /// Field units scrolled in the last frame.
    float cacheDeltaMove = 0;
    /// Real time
    double lastUpdateSync = 0;
};

}  // namespace Tovrenix::Melodrift
