/*
 * Runs OnEnableFS once per activation: OnStart does it the first time, and IsStarted lets OnEnable
 * do it only after that.
 */
#include "core/scenes/SSController.h"

#include "core/scenes/SSSceneManager.h"

namespace Tovrenix::Melodrift {

void SSController::OnStart() {
    if (!SSSceneManager::Instance()) OnStartWithoutSceneManager();
    OnEnableFS();
    IsStarted = true;
}

void SSController::OnEnable() {
    if (IsStarted) OnEnableFS();
}

void SSController::OnKeyBack() {
    if (SSSceneManager* manager = SSSceneManager::Instance()) manager->Close();
}

}  // namespace Tovrenix::Melodrift
