#pragma once

#include <array>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"

namespace Tovrenix::Melodrift {

/// Takes the game through start-up: versions, configuration and profile one after the other, and then the
/// remaining steps side by side. `StartUpOrder` says which managers start after which step.
class GameInitializer : public Node {
public:
    void StartInitData();
    /// Runs the steps again that are neither done nor under way.
    void RetryLastInitialization();

    /// A step has failed, and waits for a retry.
    Signal<Text> onFailure;
    Signal<> onReady;

private:
    enum InitializeState {
        GameStarted,
        GameVersions,
        GameConfigs,
        GameLocalization,
        UserData,
        AchievementData,
        GameStates,
        GameStoreData,
        COUNT
    };
    enum class Progress { Waiting, Running, Done };
    using Step = Routine (GameInitializer::*)();

    Routine RunSteps();
    Routine AwaitStep(InitializeState state, Step step, const char* stage);
    void StartStep(InitializeState state, Step step);
    void Finish(InitializeState state) { steps[state] = Progress::Done; }
    void Fail(InitializeState state, const std::string& messageKey);
    Routine EnterGameWhenReady();

    Routine InitGameVersions();
    Routine InitGameConfigs();
    Routine InitUserData();
    Routine InitStoreData();
    Routine InitAchievementData();
    Routine InitLocalization();
    Routine PrepareGameState();
    void OnUserDataInitialized(bool success);

    std::array<Progress, COUNT> steps{};
    RoutineHandle sequence;
};

}  // namespace Tovrenix::Melodrift
