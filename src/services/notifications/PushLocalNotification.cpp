/*
 * Registers the comeback messages when the game is paused, cancels them on return and pays for an
 * opened reward message. `OnStart` settles the test group and then treats the launch as a return.
 * From then on `appPaused` makes pause and resume take effect in turn, so a repeated call does
 * nothing. Opened notifications arrive through the callback connected in `OnEnable`, which looks
 * up the amount by id and leaves the payment to a routine.
 */
#include "services/notifications/PushLocalNotification.h"

#include <algorithm>

#include "core/data/GameManager.h"
#include "kit/Toast.h"
#include "platform/JsonFields.h"
#include "platform/PlayerPrefs.h"
#include "profile/DailyRewardManager.h"
#include "profile/ProfileHelper.h"
#include "services/notifications/ComebackMessages.h"
#include "services/notifications/PNDB.h"
#include "services/notifications/TovrenixPushAction.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

using Push::NotificationBase;

constexpr std::string_view TestGroupKey = "Push_ABTest";
constexpr float RewardNoticeSeconds = 4;

int ReadOrDrawTestGroup() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    // -1 stands for a group not drawn yet. The draw is stored, so later runs stay in the same
    // group.
    if (prefs.GetInt(TestGroupKey, -1) == -1) prefs.SetInt(TestGroupKey, App().random.Range(0, 2));
    return prefs.GetInt(TestGroupKey);
}

// Goes through all 18 comeback ids, not just the six last registered. Which song kind was used
// depends on whether a free song was waiting at the time, and that may have changed since.
void CancelAllLocalPush() {
    using namespace ComebackMessages;
    NotificationBase& device = NotificationBase::Instance();
    for (const int kind : {PUSH_UNLOCK_NEW_SONG, PUSH_ENJOY_PIANO_MUSIC, PUSH_COMBACK_REWARD})
        for (int day = 1; day <= Days; ++day) device.CancelNotification(kind + day);
    for (const int id : {PN::FULL_LIFE_PN_ID, PN::FREE_SONG_PN_ID, PN::DISCOUNT_SONG_PN_ID})
        device.CancelNotification(id);
}

}  // namespace

void PushLocalNotification::OnEnable() {
    Push::TovrenixPushAction::Instance().OpenFromPushCallBack.Connect(
        WhileActive(), [this](const std::string& json) { OpenFromPushCallBack(json); });
}

// `appPaused` starts as true, so the resume at the end really cancels, and a pause before this
// point schedules nothing.
void PushLocalNotification::OnStart() {
    pushUserType = ReadOrDrawTestGroup();
    NotificationBase::Instance().SetActiveLog(true);
    Push::TovrenixPushAction::Instance().CheckFirstTimeAppLauchFrom();
    // A launch is a return too, and no resume announces it.
    OnAppResume();
}

void PushLocalNotification::OnAppPause() {
    Log::Error("ON APP PAUSE");
    if (!std::exchange(appPaused, true)) InitAllPushNotification();
}

void PushLocalNotification::OnAppResume() {
    if (std::exchange(appPaused, false)) CancelAllLocalPush();
}

// If the daily reward is not ready, this pause registers no messages. `appPaused` is already set
// by then, so the next attempt comes with the pause after a resume.
void PushLocalNotification::InitAllPushNotification() const {
    // The daily reward starts after the configuration and the catalogue.
    if (!DailyRewardManager::Instance().Initialized()) return;
    const bool hasFreeSong = std::ranges::any_of(
        GameManager::Instance().StoreData().listNormalSongs,
        [](const SongPtr& song) { return SongManager::Instance().IsUnlockButNotPlay(song); });
    // `LocalNow` is used because the messages aim at an hour of the player's own day.
    for (const auto& message : ComebackMessages::Week(pushUserType, hasFreeSong, App().clock.LocalNow())) {
        Log::Error("SetPushNotification: {} : {}", message.notification_id, message.after_second);
        NotificationBase::Instance().RegisterNotification(message);
    }
}

// Each check drops the notification without paying. Only ids in the reward range go further: 302
// starts a payment of 30 diamonds, while 102, a song message, promises 0 and starts nothing.
void PushLocalNotification::OpenFromPushCallBack(const std::string& json) {
    // Texts this short are dropped silently, before parsing could log an error.
    if (json.size() <= 10) return;
    const auto opened = FromJsonText<Push::TovNotificationData>(json);
    if (!opened) return Log::Error("The opened notification cannot be read");
    if (opened->type <= Push::TovNotificationType::NONE || opened->extra_info.empty()) return;
    // Any app can forge launch data, so the amount in its payload is not believed.
    if (const int diamonds = ComebackMessages::PromisedDiamonds(opened->notification_id))
        StartRoutine(PayOnceLoaded(diamonds));
}

// A notification can open the game before the profile is loaded, so this checks once per frame
// until there is user data to credit. The toast follows the credit, so it never announces diamonds
// that are still pending.
Routine PushLocalNotification::PayOnceLoaded(int diamonds) {
    while (!ProfileHelper::Instance().UserData()) co_await NextFrame();
    ProfileHelper::Instance().AddDiamonds(diamonds);
    Toast::Show(Text::Key("comeback_reward").With(diamonds), RewardNoticeSeconds);
}

}  // namespace Tovrenix::Melodrift
