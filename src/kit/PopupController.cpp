#include "kit/PopupController.h"

#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"

namespace Tovrenix::Melodrift {

void PopupController::Dismiss() {
    if (!std::exchange(dismissed, true)) StartRoutine(CloseWhenInFront());
}

Routine PopupController::CloseWhenInFront() {
    // A close that had to queue could meet a popup that opened meanwhile, and leave this one for good.
    const SSSceneManager& screens = *SSSceneManager::Instance();
    while (screens.CurrentSceneName() != name || !screens.WouldCloseAtOnce()) co_await NextFrame();
    SceneManager::Instance().CloseScene();
}

}  // namespace Tovrenix::Melodrift
