#pragma once

namespace Tovrenix::Melodrift {

enum class GameState {
    /// Before the first reset.
    Invalid = 0,
    /// Waiting for the start tile.
    Initialized = 1,
    Playing = 2,
    Paused = 3,
    GameOver = 4,
    /// After a continue or a pause: the next tap on a note or a lane plays on.
    Continue = 5,
    /// Listen mode: the field presses every tile itself.
    AutoPlay = 6,
};

constexpr bool IsScrolling(GameState state) {
    return state == GameState::Playing || state == GameState::AutoPlay;
}

}  // namespace Tovrenix::Melodrift
