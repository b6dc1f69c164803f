#pragma once

#include "analytics/AnalyticsHelper.h"
#include "core/scenes/SceneManager.h"

namespace Tovrenix::Melodrift::RateButton {

/// The action of the settings' rate button.
inline void OpenExternalRatingUI() {
    AnalyticsHelper::Instance().LogClickItem("Rate in SETTING");
    SceneManager::Instance().OpenPopup(Scenes::RatePopUp);
}

}  // namespace Tovrenix::Melodrift::RateButton
