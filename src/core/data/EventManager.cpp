/*
 * Compares the event versions last seen, read from the preferences at construction, with those in
 * the configuration. A highlight shows only while the seen number is lower.
 */
#include "core/data/EventManager.h"

#include "core/data/GameManager.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift {
namespace {

void StoreSeen(std::string_view key, int version) {
    PlayerPrefs::Instance().SetInt(key, version);
    PlayerPrefs::Instance().Save();
}

}  // namespace

EventManager::EventManager()
    : socialEventVersion(PlayerPrefs::Instance().GetInt(SOCIAL_EVENT_VERSION)),
      iapEventVersion(PlayerPrefs::Instance().GetInt(IAP_EVENT_VERSION)) {}

bool EventManager::SocialNotifiable() const {
    return socialEventVersion < GameConfigs().socialEventVersion;
}

bool EventManager::IapNotifiable() const {
    return iapEventVersion < GameConfigs().iapEventVersion;
}

void EventManager::SetSocialNotifiable(bool notifiable) {
    // Must come before the assignment below, which makes `SocialNotifiable` false. With 2 seen and
    // 3 configured, false stores 3; true stores nothing, so the next run reads 2 and shows the
    // highlight again.
    if (!notifiable && SocialNotifiable()) StoreSeen(SOCIAL_EVENT_VERSION, GameConfigs().socialEventVersion);
    socialEventVersion = GameConfigs().socialEventVersion;
}

void EventManager::SetIapNotifiable(bool notifiable) {
    // Stores before the member changes, for the same reason as the social version.
    if (!notifiable && IapNotifiable()) StoreSeen(IAP_EVENT_VERSION, GameConfigs().iapEventVersion);
    iapEventVersion = GameConfigs().iapEventVersion;
}

}  // namespace Tovrenix::Melodrift
