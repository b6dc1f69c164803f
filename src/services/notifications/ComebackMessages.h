#pragma once

#include <vector>

#include "engine/base/DateTime.h"
#include "platform/notifications/TovNotificationData.h"

namespace Tovrenix::Melodrift::ComebackMessages {

// A message's id is its kind plus its day, from 1 to `Days`.
inline constexpr int Days = 6;
inline constexpr int PUSH_UNLOCK_NEW_SONG = 100;
inline constexpr int PUSH_ENJOY_PIANO_MUSIC = 200;
inline constexpr int PUSH_COMBACK_REWARD = 300;

/// One message for 18:00 of each of the next six days. Test group 0 gets diamonds on the even days and
/// group 1 on the odd ones; any other gets no messages.
std::vector<Push::TovNotificationData> Week(int testGroup, bool hasFreeSong, DateTime localNow);

/// What the message with that id promises; 0 for any other id.
int PromisedDiamonds(int notificationId);

}  // namespace Tovrenix::Melodrift::ComebackMessages
