#include "kit/PopupController.h"

#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"

namespace Tovrenix::Melodrift {

void PopupController::Dismiss() {
    if (!std::exchange(dismissed, true)) StartRoutine(CloseWhenInFront());
}

Routine PopupController::CloseWhenInFront() {
    while (SSSceneManager::Instance()->CurrentSceneName() != name) co_await NextFrame();
    SceneManager::Instance().CloseScene();
}

}  // namespace Tovrenix::Melodrift
