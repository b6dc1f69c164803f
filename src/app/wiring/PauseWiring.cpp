/*
 * Turns the application's pause signal into an analytics entry on leaving, and on return into a
 * battle manager reload followed by a resume entry.
 */
#include "app/wiring/PauseWiring.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "core/scenes/SSSceneManager.h"
#include "online/BattleManager.h"

namespace Tovrenix::Melodrift {
namespace {

void OnPause() {
    // The protocol harness runs without screens.
    const SSSceneManager* screens = SSSceneManager::Instance();
    // With no screen manager the pause is still logged, under an empty scene name.
    AnalyticsHelper::Instance().LogAppPause(screens ? screens->CurrentSceneName() : "");
}

void OnResume() {
    BattleManager::Instance().Reload();
    AnalyticsHelper::Instance().LogAppResume();
}

}  // namespace

void WirePause() {
    App().onPause.Connect(GameManager::Instance(), [](bool paused) { paused ? OnPause() : OnResume(); });
}

}  // namespace Tovrenix::Melodrift
