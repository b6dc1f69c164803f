#pragma once

#include "core/Singleton.h"
#include "services/notifications/PNDB.h"

namespace Tovrenix::Melodrift {

/// What remains of the first generation of notifications. It schedules none any more: it cancels those of
/// an earlier version, and starts the free song when that one's notification opened the game.
class NotificationManager : public Singleton<NotificationManager> {
public:
    static constexpr std::string_view PNDB_FILE = "pn.db";
    static constexpr std::string_view FREE_SONG_PN_CLICKED = "Free Song Notification Clicked";

    /// Works once per run. True when one of these notifications opened the game.
    bool OnAppResume();

private:
    bool appPaused = true;
};

}  // namespace Tovrenix::Melodrift
