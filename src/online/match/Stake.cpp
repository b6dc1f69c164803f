/*
 * Takes the battle's price from the player's diamonds and decides whether a disconnect gives it
 * back. A refund needs an unfinished room, the manager's permission flag and enough time since the
 * last refund, tested in that order.
 */
#include "online/match/Stake.h"

#include "core/data/GameManager.h"
#include "engine/base/Log.h"
#include "online/connection/RkNetworkManager.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift::Stake {
namespace {

// File time counts in steps of 100 nanoseconds.
constexpr double TicksPerSecond = 1e7;

// The numbers appear only in the log line of RefundAfterDisconnect.
enum class Outcome { Finished = -1, Lost = 1, Refund = 2 };

Outcome JudgeDisconnect(std::int64_t now) {
    const RkNetworkManager& network = RkNetworkManager::Instance();
    if (network.IsFinishRoom) {
        Log::Error("Room Da finish roi ne");
        return Outcome::Finished;
    }
    if (!network.IsCanBackupRuby) return Outcome::Lost;
    // The stored time is written only when a refund is granted, so refused disconnects do not
    // lengthen the wait. A difference of 3,000,000,000 ticks is 300 seconds, which has to exceed
    // the allowed limit; being equal is not enough.
    const double sinceLastRefund = (now - ProfileHelper::Instance().LastTimeDisconnect()) / TicksPerSecond;
    if (sinceLastRefund > GameConfigs().TIME_DISCONNECT_ALLOW) return Outcome::Refund;
    Log::Warning("Khong thoa dieu kien:1,{}", static_cast<std::int64_t>(sinceLastRefund));
    return Outcome::Lost;
}

}  // namespace

void Take() {
    ProfileHelper::Instance().AddDiamonds(-GameConfigs().rubyForOnline);
    ProfileHelper::Instance().MarkUserDataChanged();
}

bool RefundAfterDisconnect() {
    const std::int64_t now = App().clock.LocalNow().ToFileTime();
    const Outcome outcome = JudgeDisconnect(now);
    Log::Error("OnServerDisconnect:{}", static_cast<int>(outcome));
    if (outcome != Outcome::Refund) return false;

    ProfileHelper& profile = ProfileHelper::Instance();
    profile.SetLastTimeDisconnect(now);
    profile.AddDiamonds(GameConfigs().rubyForOnline);
    profile.MarkUserDataChanged();
    // The new balance and the refund time are saved together at once, whereas Take only marks the
    // data as changed.
    profile.SaveLocalUserData();
    return true;
}

}  // namespace Tovrenix::Melodrift::Stake
