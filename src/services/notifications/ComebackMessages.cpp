/*
 * Composes the comeback notifications and tells how many diamonds an opened one is worth. `Week`
 * picks a kind for each day and `MessageOf` fills in the text, the delay and the payload. The id
 * ties sending to paying: the advertised amount comes from `PromisedDiamonds`, which can later
 * give the same amount from the id alone.
 */
#include "services/notifications/ComebackMessages.h"

#include <fmt/core.h>

#include "platform/Json.h"

namespace Tovrenix::Melodrift::ComebackMessages {
namespace {

constexpr int SECONDS_IN_A_DAY = 86400;
constexpr int DueHour = 18;
// Indexed by day minus one. If `Days` grew without new entries here, the added days would promise
// 0.
constexpr int DiamondsByDay[Days] = {20, 30, 40, 50, 60, 100};

enum PayloadType { NewSong = 0, Diamonds = 2 };

std::string Payload(int type, int diamonds) {
    return Json::Object({{"type", type}, {"diamond", diamonds}}).Dump();
}

Push::TovNotificationData MessageOf(int kind, int day, DateTime::Fields now) {
    // The delay runs to 18:00 today, which may be negative, plus whole days. At 20:15 for day 1 it
    // is -8100 + 86400 = 78300 seconds, or 21 h 45 min. Since `day` is at least 1 the sum stays
    // positive.
    Push::TovNotificationData message{
        .notification_id = kind + day,
        .type = Push::TovNotificationType::CUSTOM_BY_APP,
        .url_image_logo = "notification_background.png",
        .layout_small = "melodrift2_push_layout",
        .app_icon = "notify_icon_small",
        .after_second = ((DueHour - now.hour) * 60 - now.minute) * 60 + day * SECONDS_IN_A_DAY};

    if (kind == PUSH_UNLOCK_NEW_SONG) {
        message.title = "You have unlocked a New Song! ❤️";
        message.content = "👆Tap here to play it  😍😍😍";
        message.extra_info = Payload(NewSong, 0);
    } else if (kind == PUSH_ENJOY_PIANO_MUSIC) {
        message.title = "👆Tap here to enjoy Piano music 😍😍😍";
    } else {
        const int diamonds = PromisedDiamonds(kind + day);
        message.title = fmt::format("👆Tap here to get {} diamond 💎💎💎", diamonds);
        message.extra_info = Payload(Diamonds, diamonds);
    }
    return message;
}

}  // namespace

std::vector<Push::TovNotificationData> Week(int testGroup, bool hasFreeSong, DateTime localNow) {
    // Without this check another group, such as -1, would match no day and get song messages all
    // week.
    if (testGroup != 0 && testGroup != 1) return {};
    const int songKind = hasFreeSong ? PUSH_UNLOCK_NEW_SONG : PUSH_ENJOY_PIANO_MUSIC;
    std::vector<Push::TovNotificationData> week;
    // Group 0 is promised 30, 50 and 100 diamonds on days 2, 4 and 6; group 1 gets 20, 40 and 60
    // on days 1, 3 and 5.
    for (int day = 1; day <= Days; ++day)
        week.push_back(
            MessageOf(day % 2 == testGroup ? PUSH_COMBACK_REWARD : songKind, day, localNow.Split()));
    return week;
}

int PromisedDiamonds(int notificationId) {
    const bool isReward =
        notificationId > PUSH_COMBACK_REWARD && notificationId <= PUSH_COMBACK_REWARD + Days;
    // Id 301 gives 20 and 306 gives 100, while 300 and 307 fall outside the range.
    return isReward ? DiamondsByDay[notificationId - PUSH_COMBACK_REWARD - 1] : 0;
}

}  // namespace Tovrenix::Melodrift::ComebackMessages
