#pragma once

#include <vector>

#include "support/TestGame.h"

namespace Tovrenix::Melodrift {

class Gameplay;
class NoteSimple;

/// Opens the game screen on a song of the catalogue, without going through the menus.
void OpenSong(TestGame& game, const std::string& storeID);

/// Plays the session that is showing. It looks at the tiles, but acts only by touching the screen.
/// What it cannot do in time, it throws for.
class TestPlayer {
public:
    explicit TestPlayer(Sandbox& game) : game(game) {}

    /// Waits for the start tile and taps it.
    void Start();
    /// Plays flawlessly, and after a continue or a pause plays on. False when the run or the time ends first.
    [[nodiscard]] bool PlayUntil(const Sandbox::Condition& done, double seconds = 900);
    void PlayFor(double seconds);
    void PlayToScore(int score);
    /// 1 to 3 are stars, 4 to 6 crowns.
    void PlayToMilestone(int reached);
    /// Each returns as soon as the run is lost, about 1.3 s before the game says so.
    void Miss();
    void TapWrongLane();

    /// Queues one frame's touches without running it, for a test that steps the game itself. True when
    /// a finger came down.
    bool Act();
    void LiftAll();

private:
    struct Finger {
        int id;
        int tileIndex;
        Vec2 position;
    };

    Gameplay& Session();
    bool IsLost();
    void LiftFinished();
    void Touch(const NoteSimple& note);

    Sandbox& game;
    std::vector<Finger> fingers;
    int touchCount = 0;
};

}  // namespace Tovrenix::Melodrift
