/*
 * Gives the analytics context a function that reads the battle manager's friend flag, scene name
 * and step name afresh on each call.
 */
#include "app/wiring/OnlineWiring.h"

#include "analytics/AnalyticsHelper.h"
#include "online/BattleManager.h"

namespace Tovrenix::Melodrift {

void WireOnline() {
    AnalyticsHelper::Instance().context.battle = [] {
        const BattleManager& battles = BattleManager::Instance();
        return AnalyticsContext::Battle{battles.PlayingWithFriends(), battles.sceneName, battles.stepName};
    };
}

}  // namespace Tovrenix::Melodrift
