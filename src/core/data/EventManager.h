#pragma once

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// The highlights on the battle and shop buttons: each is on until the player has seen the version that
/// the configuration names.
class EventManager : public Singleton<EventManager> {
public:
    static constexpr std::string_view SOCIAL_EVENT_VERSION = "MPHightlight";
    static constexpr std::string_view IAP_EVENT_VERSION = "IAP Event Version";

    EventManager();

    bool SocialNotifiable() const;
    bool IapNotifiable() const;
    /// Either value turns the highlight off for this run; false also keeps it off on later runs.
    void SetSocialNotifiable(bool notifiable);
    void SetIapNotifiable(bool notifiable);

private:
    int socialEventVersion;
    int iapEventVersion;
};

}  // namespace Tovrenix::Melodrift
