/*
 * Keeps scheduled notifications as entries with an absolute due time, loaded from a JSON file on
 * construction. Changes only set `changed`; `SaveChanges` writes the file on the next frame or
 * when the app is suspended. `Open` plays the part of a tap and leaves its result for
 * `CheckFirstTimeAppLaunch` and `TakeClickedPnId`.
 */
#include "platform/notifications/NotificationSchedule.h"

#include "engine/Application.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Push {
namespace {

/// Ids from 1 up to this were scheduled by earlier versions of the game, so the file does not know them.
constexpr int LastFirstGenerationId = 5;

}  // namespace

NotificationBase& NotificationBase::Instance() {
    if (NotificationBase* provided = App().services.Find<NotificationBase>()) return *provided;
    return App().services.Get<NotificationSchedule>();
}

void NotificationSchedule::Entry::MapFields(JsonFields& map) {
    map("due", due)("notification", notification);
}

NotificationSchedule::NotificationSchedule() : path(fmt::format("{}/{}", App().dataFolder, FileName)) {
    // A missing or unreadable file gives an empty schedule.
    entries = FromJsonText<std::vector<Entry>>(Files::Read(path).value_or("")).value_or(std::vector<Entry>());
    // A week is scheduled or cancelled at once, and is written once.
    App().onFrame.Connect(this, &NotificationSchedule::SaveChanges);
    App().onSuspended.Connect(this, &NotificationSchedule::SaveChanges);
}

void NotificationSchedule::Open(int notificationId) {
    // The JSON must be taken before the cancellation below, which erases the entry.
    for (const Entry& entry : entries)
        if (entry.notification.notification_id == notificationId)
            launchData = ToJson(entry.notification).Dump();
    CancelNotification(notificationId);
    if (notificationId >= 1 && notificationId <= LastFirstGenerationId)
        clickedPnId = notificationId;
    else if (launchData.empty())
        Log::Warning("No notification {} is scheduled in {}", notificationId, path);
}

void NotificationSchedule::RegisterNotification(const TovNotificationData& data) {
    // Erasing the old entry first keeps ids unique.
    CancelNotification(data.notification_id);
    // The delay becomes a fixed time here, so it keeps its meaning after a restart.
    const DateTime due = App().clock.UtcNow().AddSeconds(static_cast<double>(data.after_second));
    entries.push_back({due.Seconds(), data});
    changed = true;
    if (logs)
        Log::Info("Notification {} is due at {}", data.notification_id, App().clock.ToLocal(due).ToText());
}

void NotificationSchedule::CancelNotification(int notificationId) {
    // `|=` keeps a change that is still unsaved when nothing is erased this time.
    changed |= std::erase_if(entries, [&](const Entry& entry) {
                   return entry.notification.notification_id == notificationId;
               }) > 0;
}

void NotificationSchedule::ClearAllShowingNotification() {
    const std::int64_t now = App().clock.UtcNow().Seconds();
    changed |= std::erase_if(entries, [&](const Entry& entry) { return entry.due <= now; }) > 0;
}

void NotificationSchedule::SaveChanges() {
    // The flag is cleared even if writing fails, so the next attempt comes with the next change.
    if (std::exchange(changed, false) && !Files::WriteAtomically(path, ToJson(entries).Dump()))
        Log::Warning("The notification schedule was not saved");
}

}  // namespace Tovrenix::Push
