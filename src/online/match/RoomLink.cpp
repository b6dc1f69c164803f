/*
 * Answers the play's questions about the room and passes its progress to the server, both through
 * the network manager's shared state.
 */
#include "online/match/RoomLink.h"

#include "online/BattleManager.h"
#include "online/connection/RkNetworkManager.h"

namespace Tovrenix::Melodrift {

std::optional<int> RoomLink::RoomSpeedLevel() const {
    const RoomServerData& room = RkNetworkManager::Instance().Room;
    // No level is given without a room or in a battle with friends; otherwise the room's type
    // number serves as the level.
    if (!room.Exists() || BattleManager::Instance().PlayingWithFriends()) return std::nullopt;
    return room.room_type;
}

bool RoomLink::ReportProgress(const BattleProgress& progress) {
    RkNetworkManager& network = RkNetworkManager::Instance();
    // Progress that the manager does not count as new is neither recorded nor sent, and the caller
    // gets false.
    if (!network.CheckNewSync(progress.status, progress.score, 0, 0, progress.bad, progress.notes))
        return false;
    network.syncMeData = {
        .bad = progress.bad, .score = progress.score, .status = progress.status, .notes = &progress.notes};
    // No answer handler is given, so the true below means that the report was sent on, not that
    // the server accepted it.
    RkNetworkManager::SendRequestToServer<ResponseSyncBehavior>(
        RequestSyncBehavior({.game_status = progress.status,
                             .bad = progress.bad,
                             .score = progress.score,
                             .notes = progress.notes}));
    return true;
}

}  // namespace Tovrenix::Melodrift
