/*
 * Retires the older notifications once per run and restarts the free song for a player who came in
 * through its notification. `OnAppResume` takes the clicked id first, then goes through the saved
 * record, cancels whatever is still scheduled, adds the times it came due to its count and saves
 * the result. `appPaused` starts as true and is cleared by the first call, so later calls return
 * at once.
 */
#include "services/notifications/NotificationManager.h"

#include "core/Utils.h"
#include "core/files/FileSystem.h"
#include "core/logging/Development.h"
#include "core/scenes/SceneManager.h"
#include "platform/PlayerPrefs.h"
#include "platform/notifications/NotificationBase.h"
#include "profile/DailyRewardManager.h"

namespace Tovrenix::Melodrift {
namespace {

/// True when a free song then runs.
bool RestartFreeSong() {
    const Scenes screen = SceneManager::Instance().CurrentScene;
    if (screen == Scenes::OnlineMainGame) return false;
    DailyRewardManager::Instance().ResetFreeSongLimitedTime();
    return DailyRewardManager::Instance().FreeSongLimitedTime() != nullptr;
}

int CheckPnClicked() {
    const int id = Push::NotificationBase::Instance().TakeClickedPnId();
    if (id != PN::FREE_SONG_PN_ID) return id;
    PlayerPrefs::Instance().SetInt(NotificationManager::FREE_SONG_PN_CLICKED, 1);
    SceneManager& router = SceneManager::Instance();
    // The order of the conditions matters: during a main game the song is not restarted here and
    // no popup opens.
    if (router.CurrentScene != Scenes::MainGame && RestartFreeSong())
        router.OpenPopup(Scenes::DailyFreeSongPopup);
    return id;
}

/// True when it had been shown.
bool CancelAndCount(PN& pn, int now) {
    Development::Log("Local Notification cancel: id = {}", pn.id);
    Push::NotificationBase::Instance().CancelNotification(pn.id);
    // Saved with the record, this keeps the next run from cancelling and counting the same
    // notification again.
    pn.scheduled = false;
    const int shown = pn.TimesShown(now);
    if (shown == 0) return false;
    // The sum is made in 64 bits and capped, so a huge stored count cannot overflow.
    pn.count = static_cast<int>(std::min<std::int64_t>(std::int64_t{pn.count} + shown, INT32_MAX));
    Development::Log("Number of Local Notifications shown: {}", shown);
    return true;
}

}  // namespace

bool NotificationManager::OnAppResume() {
    if (!std::exchange(appPaused, false)) return false;
    Development::Log("PN - App resumed, cancel PNs til today");
    const int clicked = CheckPnClicked();
    const bool freeSongClicked = clicked == PN::FREE_SONG_PN_ID;
    const int now = Utils::SecondsSinceEpoch();

    // If no record can be loaded, a new one is used whose entries are all unscheduled, so the loop
    // below cancels nothing.
    PNDB record = FileSystem::Load<PNDB>(PNDB_FILE).value_or(PNDB::Create(now));
    if (record.timeCreatedSSE == 0) record.timeCreatedSSE = now;
    if (freeSongClicked) record.freePnClicked = true;
    // `CancelAndCount` must stand before `freeSongClicked`. The other way round, short-circuiting
    // would leave notifications uncancelled whenever the free song was not clicked.
    for (PN& pn : record.pns)
        if (pn.scheduled && CancelAndCount(pn, now) && freeSongClicked) RestartFreeSong();
    FileSystem::Save(record, PNDB_FILE);
    return clicked > 0;
}

}  // namespace Tovrenix::Melodrift
