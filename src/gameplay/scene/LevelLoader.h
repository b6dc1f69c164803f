#pragma once

#include "gameplay/scene/LevelLoaderLayout.h"

namespace Tovrenix::Melodrift {

class Gameplay;
struct SongDataModel;

/// Loads a song into a session, showing progress or what went wrong. Add it over the session with
/// `Place::Fill()`. The screen connects `ui.retryButton` and `ui.backButton`.
class LevelLoader : public Node {
public:
    enum class State {
        Initialized = 0,
        Downloading = 1,
        DownloadError = 2,
        ParsingLevelData = 3,
        ParseError = 4,
        TransitioningToGamePlay = 5,
    };

    explicit LevelLoader(Gameplay& gameplay);

    /// Does nothing while a load is running. `OnLevelLoaded` may be raised before it returns.
    void LoadLevel(const SongDataModel& song);
    /// Spends the play and makes the session ready. Only the first call after a load counts.
    void OnReady();
    bool MovingToGameplay() const { return state == State::TransitioningToGamePlay; }

    /// The session has prepared the level.
    Signal<> OnLevelLoaded;
    const LevelLoaderLayout ui = LevelLoaderLayout::Build(*this);

private:
    void ChangeState(State next);
    void ShowProgress(float progress);

    Gameplay& gameplay;
    State state = State::Initialized;
    bool isLoading = false;
};

}  // namespace Tovrenix::Melodrift
