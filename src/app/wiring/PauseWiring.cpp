#include "app/wiring/PauseWiring.h"

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "online/BattleManager.h"
#include "profile/DailyRewardManager.h"

namespace Tovrenix::Melodrift {
namespace {

void OnPause() {
    AnalyticsHelper::Instance().LogAppPause(GetName(SceneManager::Instance().CurrentScene));
}

void OnResume() {
    DailyRewardManager::Instance().LoadDailyReward();
    BattleManager::Instance().Reload();
    AnalyticsHelper::Instance().LogAppResume();
}

}  // namespace

void WirePause() {
    App().onPause.Connect(GameManager::Instance(), [](bool paused) { paused ? OnPause() : OnResume(); });
}

}  // namespace Tovrenix::Melodrift
