/*
 * Subscribes one logging handler per room topic to the message bus. LogRoomPushes pairs each topic
 * with its payload type and a label, and the LogPush template turns that payload into JSON when a
 * message arrives.
 */
#include "devtools/harness/RoomPushLog.h"

#include "core/bus/MessageBus.h"
#include "engine/base/Log.h"
#include "online/messages/Pushes.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {
namespace {

// `Push` has to be the type that the topic carries, since DataAs looks the payload up by it. When
// that gives null, a default Json follows the label instead.
template <class Push>
void LogPush(const Owner& owner, MessageBusType topic, const char* label) {
    // The handler keeps only the pointer to the label, so the label must outlive the subscription,
    // as a string literal does.
    MessageBus::Instance().Subscribe(topic, owner, [label](const Message& message) {
        const Push* push = message.DataAs<Push>();
        Log::Warning("{}{}", label, (push ? ToJson(*push) : Json()).Dump());
    });
}

}  // namespace

void LogRoomPushes(const Owner& owner) {
    using enum MessageBusType;
    LogPush<M_S_Join_Room_Status>(owner, Evt_Room_Join_Status, "OnRoomJoinStatus:");
    LogPush<M_S_Move_To_Game_Play>(owner, Evt_Room_MoveTo_Gameplay, "OnRoomMoveToGamePlay:");
    LogPush<M_S_Sync_Room_Status>(owner, Evt_Room_Sync_Status, "OnRoomSyncStatus:");
    LogPush<M_S_Ready_Play_Room>(owner, Evt_Room_Ready_To_Play, "OnRoomReadyToPlay:");
    LogPush<M_S_Finish>(owner, Evt_Room_Finish, "OnRoomFinish:");
    LogPush<M_S_HasError>(owner, Evt_HasError, "OnHasError:");
    LogPush<M_S_KickOff_Room>(owner, Evt_Kick_out, "OnRoomKickout:");
    LogPush<M_S_Chat_Room>(owner, Evt_Room_Chat, "OnRoomChat:");
    LogPush<M_S_SyncUserBehavior>(owner, Evt_SyncBehaviorToRoom, "OnRoomSyncBehavior:");
    LogPush<M_S_Room_Error_To_Play>(owner, Evt_Room_Error_To_Play, "OnRoomErrorToPlay:");
}

}  // namespace Tovrenix::Melodrift
