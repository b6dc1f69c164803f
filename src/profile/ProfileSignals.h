#pragma once

#include <vector>

#include "engine/base/Signal.h"

namespace Tovrenix::Melodrift {

/// What the profile has to show the player. It sees no screen: `app/wiring/` opens the popup that each
/// of these calls for. One per application, from `App().services.Get<ProfileSignals>()`, so that no
/// manager has to be made early to be listened to.
struct ProfileSignals {
    /// From `LivesManager::SuggestRechargeLives`: a song waits for a life.
    Signal<> onRechargeSuggested;
    /// From `LevelUpProgress::AddExp`: the levels reached, whose rewards are paid.
    Signal<const std::vector<int>&> onLevelsGained;
    /// From `DailyRewardManager::CheckToday`: a reward waits to be claimed.
    Signal<> onDailyRewardWaiting;
};

}  // namespace Tovrenix::Melodrift
