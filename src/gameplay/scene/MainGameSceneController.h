#pragma once

#include "core/scenes/SSController.h"

namespace Tovrenix::Melodrift {

class Gameplay;
class LevelLoader;

/// The screen of a single play. It loads the session record's song, and at game over offers a continue
/// or moves on to the result.
class MainGameSceneController : public SSController {
public:
    MainGameSceneController();

    /// `data` is nothing, or a command as a `std::string`: "replay" or "continue".
    void OnSet(const std::any& data) override;

    void ContinueGame(bool afterPause);
    void EndGame();

    Gameplay& gameplay;

protected:
    void OnEnable() override;

private:
    void LoadSessionSong();
    void OnHomeButtonClicked();
    void OnLevelLoaded();
    void OnGameOver();

    LevelLoader& levelLoader;
};

}  // namespace Tovrenix::Melodrift
