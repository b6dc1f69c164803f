/*
 * Connects analytics to its sources at run time, so that the scene manager and the profile need no
 * call into it. Scene openings and rating prompts arrive as signals, while player figures are
 * pulled through a callback. The application must exist first, as two nodes are added under its
 * stage root.
 */
#include "app/wiring/AnalyticsWiring.h"

#include "analytics/AnalyticsHelper.h"
#include "analytics/FirebaseHelper.h"
#include "analytics/FirebaseNotificationController.h"
#include "core/logging/LoggerConfig.h"
#include "core/scenes/SceneManager.h"
#include "engine/scene/Stage.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {

void WireAnalytics() {
    App().stage.Root().Add<Framework::LoggerConfig>({});
    App().stage.Root().Add<FirebaseNotificationController>({});
    FirebaseHelper::Instance();

    AnalyticsHelper& analytics = AnalyticsHelper::Instance();
    // Reads the profile on each call, so an event carries the play count and diamonds of that
    // moment.
    analytics.context.player = [] {
        const ProfileHelper& profile = ProfileHelper::Instance();
        return AnalyticsContext::Player{profile.PlaySongCount(), profile.CurrentDiamond()};
    };

    SceneManager& router = SceneManager::Instance();
    router.onOpenScene.Connect(&analytics, &AnalyticsHelper::LogOpenScene);
    router.onRatingPrompt.Connect(&analytics, &AnalyticsHelper::LogRatingPopupShow);
}

}  // namespace Tovrenix::Melodrift
