/*
 * Opens a song and plays it by posting touches, reading the note field only to decide where they
 * go. PlayUntil is the core: before each frame it checks the goal and the loss, then Act lifts and
 * places fingers, and Step runs the frame. The goal methods wrap it and throw through Require when
 * it returns false. The list of fingers carries touches from frame to frame until their Ended
 * event is posted. Act touches tiles only in the Playing and Continue stages, so a new session
 * needs Start first.
 */
#include "support/TestPlayer.h"

#include <algorithm>

#include "core/scenes/SceneManager.h"
#include "core/session/Counter.h"
#include "gameplay/field/InGameUIController.h"
#include "gameplay/session/Gameplay.h"
#include "gameplay/session/PlayMode.h"
#include "gameplay/view/NoteStart.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int Fingers = 10;
/// Field units above its bottom edge at which a tile is touched.
constexpr float Aim = 200;

void Require(bool succeeded, const std::string& deed) {
    if (!succeeded) throw std::runtime_error("the test player could not " + deed);
}

}  // namespace

void OpenSong(TestGame& game, const std::string& storeID) {
    game.Use();
    const SongList& songs = GameManager::Instance().StoreData().listAllSongs;
    const auto song =
        std::ranges::find_if(songs, [&](const SongPtr& each) { return each->storeID == storeID; });
    Require(song != songs.end(), "find " + storeID);
    // Set before the scene opens, since OpenScene is told only which scene to show.
    PlayMode::Session().song = *song;
    SceneManager::Instance().OpenScene(Scenes::MainGame);
    game.WaitFor(Scenes::MainGame);
}

Gameplay& TestPlayer::Session() {
    game.Use();
    Require(Gameplay::Instance(), "see a note field");
    return *Gameplay::Instance();
}

// A note field that is gone counts as lost too. That test comes first because Session throws
// without one.
bool TestPlayer::IsLost() {
    game.Use();
    return !Gameplay::Instance() || Session().CurrentGameStage() == GameState::GameOver;
}

void TestPlayer::Start() {
    const auto isReady = [&] {
        return Gameplay::Instance() && Session().field.gameplayState == GameplayState::READY &&
               game.Find<NoteStart>().IsClickable();
    };
    Require(game.WaitUntil(isReady, 30), "find the start tile");
    // The condition does the tapping itself, so a tap that does not start the song is repeated at
    // the next check. The stage is looked at first, so that a song already playing gets no stray
    // tap.
    const auto tap = [&] {
        if (Session().CurrentGameStage() == GameState::Playing) return true;
        game.Tap(game.Lookup("start")->CanvasBounds().Centre());
        return Session().CurrentGameStage() == GameState::Playing;
    };
    Require(game.WaitUntil(tap, 2), "start the song");
}

// The goal is tested before the loss and the deadline, so a goal met on the very frame that ends
// the run still gives true, and one that already holds plays nothing. The time runs on the game's
// clock, and starts after the short wait for a lost run to be continued.
bool TestPlayer::PlayUntil(const Sandbox::Condition& done, double seconds) {
    constexpr double ContinueWait = 1;
    Require(game.WaitUntil([&] { return !IsLost(); }, ContinueWait), "play on");
    for (const double deadline = game.host.RealTime() + seconds; !done(); game.Step()) {
        if (IsLost() || game.host.RealTime() >= deadline) return false;
        Act();
    }
    return true;
}

void TestPlayer::PlayFor(double seconds) {
    const double end = game.host.RealTime() + seconds;
    // PlayUntil's own limit of 900 seconds still applies, so PlayFor(1000) throws.
    Require(PlayUntil([&] { return game.host.RealTime() >= end; }), "keep playing");
}

void TestPlayer::PlayToScore(int score) {
    Require(PlayUntil([=] { return Counter::GetQuantity(Counter::KeyScore) >= score; }),
            "reach a score of " + std::to_string(score));
}

void TestPlayer::PlayToMilestone(int reached) {
    Require(PlayUntil([=] { return Counter::GetQuantity(Counter::KeyStar) >= reached; }),
            "reach milestone " + std::to_string(reached));
}

void TestPlayer::Miss() {
    Require(PlayUntil([&] { return Session().CurrentGameStage() == GameState::Playing; }, 5), "get going");
    LiftAll();
    Require(game.WaitUntil([&] { return IsLost(); }, 30), "miss a tile");
}

void TestPlayer::TapWrongLane() {
    constexpr float LongestReach = 700;
    // Serves as PlayUntil's goal, so it is tried before each frame, and the song is played on
    // while no lane will do. A lane will do when its point is in view, no tile is within reach and
    // CheckGameOver counts a tap there as a loss.
    const auto tapBeside = [&] {
        InGameUIController& field = Session().field;
        const TilePlacement next = field.track.LowestPlayable()->tile;
        for (int lane = 0; lane < Field::TILE_COLUMN; ++lane) {
            const FieldPoint point{(lane + 0.5f) * Field::tileWidth, next.bottom + Aim};
            if (point.y > field.noteCamera.Top() || field.track.HitTest(point, LongestReach) ||
                !field.track.CheckGameOver(point).gameOver)
                continue;
            LiftAll();
            game.Tap(field.noteCamera.ToCanvas(point));
            return IsLost();
        }
        return false;
    };
    Require(PlayUntil(tapBeside, 30), "tap beside a tile");
}

bool TestPlayer::Act() {
    // Lifting comes first, which frees ids for the touches that follow.
    LiftFinished();
    const InGameUIController& field = Session().field;
    const GameState state = Session().CurrentGameStage();
    if (state == GameState::Continue) Touch(*field.track.LowestPlayable());
    if (state != GameState::Playing) return state == GameState::Continue;

    bool touched = false;
    // A quarter of the way up the view. With its bottom at 0 and a height of 1600 the line is at
    // 400, so a tile is touched once its own bottom is at 280 or lower.
    const double perfectLine = field.noteCamera.Bottom() + field.noteCamera.Height() / 4;
    for (const NoteSimple* note : field.track.Notes()) {
        if (!note->IsClickable() || note->tile.bottom + Aim > perfectLine + 80) continue;
        Touch(*note);
        touched = true;
    }
    return touched;
}

void TestPlayer::Touch(const NoteSimple& note) {
    const NoteCamera& camera = Session().field.noteCamera;
    Vec2 position = camera.ToCanvas({note.Left() + Field::tileWidth / 2.f, note.tile.bottom + Aim});
    position.y = std::clamp(position.y, 0.f, camera.canvas.y - 1);
    // Finger 0 is left to the sandbox's own taps.
    int id = 0;
    // Ids go round from 1 to 10 and skip those still down, so that a new touch is not mixed up
    // with a finger holding a tile.
    do id = 1 + touchCount++ % Fingers;
    while (std::ranges::count(fingers, id, &Finger::id) > 0);
    fingers.push_back({id, note.tile.tileIndex, position});
    game.Post(TouchEvent{id, TouchPhase::Began, position});
}

// Only a NoteMulti that is being held keeps its finger down. A finger on another tile, or on one
// that has left the track, is lifted.
void TestPlayer::LiftFinished() {
    const auto notes = Session().field.track.Notes();
    std::erase_if(fingers, [&](const Finger& finger) {
        const bool holds = std::ranges::any_of(notes, [&](const NoteSimple* note) {
            const auto* multi = dynamic_cast<const NoteMulti*>(note);
            return note->tile.tileIndex == finger.tileIndex && multi && multi->isHeld;
        });
        if (!holds) game.Post(TouchEvent{finger.id, TouchPhase::Ended, finger.position});
        return !holds;
    });
}

void TestPlayer::LiftAll() {
    for (const Finger& finger : fingers) game.Post(TouchEvent{finger.id, TouchPhase::Ended, finger.position});
    fingers.clear();
}

}  // namespace Tovrenix::Melodrift
