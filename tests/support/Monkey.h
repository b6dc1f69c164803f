#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/TestGame.h"

namespace Tovrenix::Melodrift {

/// Does seeded nonsense to a running game: taps, keys, pauses, resizes, clock jumps, network failures.
/// Throws when the game breaks a promise.
class Monkey {
public:
    Monkey(TestGame& game, std::uint64_t seed) : game(game), random(seed) {}

    void Run(int events);
    /// Gives back the network and a life, and finds the song list with the screen's own controls.
    void FindTheWayHome();
    /// Runs the game's seconds, but lets a real server answer before the game would give up on it.
    void WaitWithTheNetworkBack(double seconds);

    /// How many events met each scene in front.
    const std::map<std::string, int>& Visits() const { return visits; }

private:
    void Act();
    void CheckPromises();
    void RestartIfQuit();
    bool IsHome();
    void StepTowardsHome();

    void PressAControl();
    void MoveAFinger();
    void PlayProperly();
    void Type();
    void JumpTheClock();
    void Resize();

    std::vector<Node*> ReachableControls();
    Vec2 AnyPoint();
    template <class List>
    auto Pick(const List& list) {
        return std::data(list)[random.Range(0, static_cast<int>(std::size(list)))];
    }

    TestGame& game;
    Random random;
    std::map<std::string, int> visits;
};

}  // namespace Tovrenix::Melodrift
