/*
 * Runs the random lobby: it asks for a seat in any room, then redraws the free seats and the
 * status line on each room state. Between states it counts seconds itself, and the first free seat
 * reads the time left through getRemainingTime. The server's figure and the local count meet only
 * there, so the count must restart whenever a new state arrives.
 */
#include "online/lobby/MultiPlayerJoinRoomHandler.h"

#include <algorithm>

#include "analytics/AnalyticsHelper.h"
#include "core/bus/MessageBus.h"
#include "engine/base/Log.h"
#include "kit/Theme.h"
#include "online/connection/RkNetworkManager.h"
#include "online/lobby/MutilItemView.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

MultiPlayerJoinRoomHandler::MultiPlayerJoinRoomHandler()
    : BattleLobby(Text::Key("battle_random"), "battle/versus", "297"),
      status(ui.banner.Add<Label>(Place::Inset(Theme::Margin, 0, Theme::Margin, 0),
                                  Text::Key("battle_connecting"), Theme::Heading)) {
    for (int seat = 0; seat < LobbyLayout::Seats; ++seat) {
        listItemView.push_back(&ui.seats.Add<MutilItemView>({}));
        slots.push_back(listItemView.back());
        slots.back()->name = fmt::format("slot{}", seat);
    }
}

void MultiPlayerJoinRoomHandler::OnEnable() {
    BattleLobby::OnEnable();
    // Before the first room state, the seat after the own player's shows a spinner. The null lobby
    // keeps its timer off, as there is no start time yet.
    listItemView[1]->OnNoPlayerJoined(nullptr, true);
    MessageBus::Instance().Subscribe(MessageBusType::Evt_HasError, listening,
                                     [] { Log::Warning("OnServerHasError"); });
}

void MultiPlayerJoinRoomHandler::OnSet(const std::any&) {
    AnalyticsHelper::Instance().LogTimeBeginBattle();
    StartNewRoom();
}

void MultiPlayerJoinRoomHandler::RequestSeat() {
    RkNetworkManager::SendRequestToServer<ResponseJoinRoom>(
        RequestJoinRoom(), listening.Guard([this](const ResponseJoinRoom& answer) {
            Log::Warning("{}", ToJson(answer).Dump());
            if (IsSeatGranted(answer.result_code, answer.room)) OnRoomJoined(answer.room);
        }));
}

bool MultiPlayerJoinRoomHandler::ShowRoomState(int firstFree) {
    // The start time in the new state counts from its arrival.
    countSecond = 0;
    // With `firstFree` 2, seat 2 gets the count-down and seat 3 is plainly empty. With 4 no seat
    // is touched and the status says full.
    for (int seat = firstFree; seat < LobbyLayout::Seats; ++seat)
        listItemView[seat]->OnNoPlayerJoined(this, seat == firstFree);
    status.SetText(Text::Key(firstFree < LobbyLayout::Seats ? "battle_searching" : "battle_full"));
    // Unlike in the friends lobby, the players' states never hold back the start.
    return true;
}

void MultiPlayerJoinRoomHandler::OnUpdate() {
    const double now = App().clock.FrameRealTime();
    // Runs every frame but counts at most once in it, and only when more than a second of real
    // time has passed since the last count.
    if (now - lastUpdate <= 1) return;
    lastUpdate = now;
    ++countSecond;
}

int MultiPlayerJoinRoomHandler::getRemainingTime() const {
    // The maximum keeps the result from going below zero: 20 with 5 counted gives 15, while 20
    // with 25 counted gives 25 - 25 = 0.
    return std::max(room.time_auto_start, countSecond) - countSecond;
}

}  // namespace Tovrenix::Melodrift
