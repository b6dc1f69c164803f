#pragma once

#include <vector>

#include "platform/notifications/NotificationBase.h"

namespace Tovrenix::Push {

/// Stands in for the device's notifications: it shows nothing, and keeps what is scheduled in a file.
class NotificationSchedule : public NotificationBase, public Owner {
public:
    static constexpr std::string_view FileName = "notifications.json";

    NotificationSchedule();

    /// The tap that launches the game. It uses the notification up; one that is not scheduled does nothing.
    void Open(int notificationId);

    void RegisterNotification(const TovNotificationData& data) override;
    void CancelNotification(int notificationId) override;
    void SetActiveLog(bool isLog) override { logs = isLog; }
    void ClearAllShowingNotification() override;
    std::string CheckFirstTimeAppLaunch() override { return launchData; }
    int TakeClickedPnId() override { return std::exchange(clickedPnId, 0); }

private:
    struct Entry {
        /// Seconds since 1970, UTC.
        std::int64_t due = 0;
        TovNotificationData notification;

        void MapFields(JsonFields& map);
    };

    void SaveChanges();

    const std::string path;
    std::vector<Entry> entries;
    bool changed = false;
    bool logs = false;
    std::string launchData;
    int clickedPnId = 0;
};

}  // namespace Tovrenix::Push
