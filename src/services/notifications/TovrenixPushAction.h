#pragma once

#include "core/Singleton.h"
#include "engine/base/Log.h"
#include "platform/notifications/NotificationBase.h"

namespace Tovrenix::Push {

/// Passes on the JSON of an opened notification, whether it launched the game or found it running.
class TovrenixPushAction : public Melodrift::Singleton<TovrenixPushAction> {
public:
    TovrenixPushAction() {
        NotificationBase::Instance().onOpenFromNotification.Connect(
            this, &TovrenixPushAction::OnOpenFromNotification);
    }

    void CheckFirstTimeAppLauchFrom() {
        const std::string launchData = NotificationBase::Instance().CheckFirstTimeAppLaunch();
        if (launchData.size() > 5) OpenFromPushCallBack.Emit(launchData);
    }

    void OnOpenFromNotification(const std::string& jsonData) {
        Log::Info("{}", jsonData);
        OpenFromPushCallBack.Emit(jsonData);
    }

    Signal<const std::string&> OpenFromPushCallBack;
};

}  // namespace Tovrenix::Push
