#pragma once

#include "engine/base/Signal.h"
#include "platform/notifications/TovNotificationData.h"

namespace Tovrenix::Push {

/// The device's local notifications.
class NotificationBase {
public:
    virtual ~NotificationBase() = default;
    /// The provided one, else a `NotificationSchedule`.
    static NotificationBase& Instance();

    /// Replaces a notification with the same id.
    virtual void RegisterNotification(const TovNotificationData& data) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void SetActiveLog(bool isLog) = 0;
    /// Removes those that have come due and are on show.
    virtual void ClearAllShowingNotification() = 0;
    /// The launch data "tov_info": the JSON of the notification that launched the app, or nothing.
    virtual std::string CheckFirstTimeAppLaunch() = 0;
    /// Reads and clears the id of the first-generation notification that opened the app; 0 for none.
    virtual int TakeClickedPnId() = 0;

    /// The JSON of a notification that is opened while the game runs.
    Signal<const std::string&> onOpenFromNotification;
};

}  // namespace Tovrenix::Push
