/*
 * Keeps the JSON connection and works through its events in the fixed update: pushes are
 * dispatched by event name, while answers are first stored with their requests and handed back
 * after the batch. An end noticed along the way only sets `isDisconnected`, which the last step of
 * the update turns into the announcement. Beside this a ping routine counts unanswered pings and
 * ends a silent connection itself. Requests go out only while `isOpen` is set.
 */
#include "online/connection/RkClient.h"

#include "core/bus/MessageBus.h"
#include "engine/base/Log.h"
#include "online/connection/RkNetworkManager.h"
#include "platform/JsonFields.h"
#include "platform/http/Network.h"
#include "platform/sockets/SocketChannel.h"

namespace Tovrenix::Melodrift {
namespace {

// The count has to exceed this. With a ping every 4 seconds and no answers, the first goes out at
// 0 s, the count reaches 1, 2 and 3 at 4, 8 and 12 s, and the 4 at 16 s ends the connection.
constexpr int MaxUnansweredPings = 3;

// Both handler maps are keyed by the code in decimal text, as event names are looked up in them
// directly: code 12 is found under "12".
std::string EventName(MessagesFromServer type) {
    return std::to_string(static_cast<int>(type));
}

/// Null when the answer cannot be read.
std::unique_ptr<BaseResponse> ReadResponse(const Json& argument, ResponseType respType) {
    if (!argument.IsString()) Log::Error("Loi response cmnr the answer is not a text");
    // The answer is JSON packed in a text, so it is parsed here once more. Text that does not
    // parse becomes a null value and yields no response.
    const Json fields = Json::Parse(argument.AsString()).value_or(Json());
    std::unique_ptr<BaseResponse> response = respType();
    if (fields.IsNull())
        Log::Error("Response NULL");
    else if (!JsonFields::Read(fields, *response))
        Log::Error("Error at Response:a field is of the wrong kind");
    else
        return response;
    return nullptr;
}

}  // namespace

void RkClient::StartJobs() {
    isPingUnanswered = false;
    timeOutCount = 0;
    // The loop has no end of its own and each call starts another, so one call serves all later
    // connections. `Ping` does nothing while none is open.
    StartRoutine(PingRepeatedly());
}

void RkClient::Connect(const std::string& serverUrl) {
    const std::optional<ServerAddress> address = ServerAddress::Parse(serverUrl);
    const bool isReachable = Network::IsReachable(serverUrl);
    if (!isReachable) Log::Error("No internet connection");
    // A failure is only noted here and announced by the next fixed update, after the caller has
    // returned. On success the assignment also clears an old mark, which would otherwise end the
    // new connection.
    isDisconnected = !isReachable || !address;
    if (isDisconnected) return;

    Log::Warning("received server URL {}", address->ToText());
    DisposeClient();
    client.emplace(App().services.Get<SocketThreads>(), *address, "/gameserver");
}

void RkClient::MakeDisconnect() {
    // The mark and the client are reset before the announcement, so that a listener which connects
    // again does not have its new connection torn down afterwards.
    isDisconnected = false;
    DisposeClient();
    MessageBus::Annouce({MessageBusType::Evt_Online_Disconnect});
}

void RkClient::DisposeClient() {
    client.reset();
    isOpen = false;
    // Requests still waiting are dropped without a call to their callbacks. The push handlers stay
    // for the next connection.
    listRequests.clear();
}

void RkClient::SendRequest(const BaseRequest& req, ResponseType respType, ResponseCallback respCallback) {
    if (!isOpen) return Log::Error("endpoint client is NULL???");
    listRequests[client->Emit("request", ToJson(req))] = {respType, std::move(respCallback)};
}

void RkClient::ClearAllMessHandler() {
    listMessageHandler.clear();
    listMessageCallback.clear();
    listRequests.clear();
}

void RkClient::RegisterHandler(MessagesFromServer type, PushType handlerType) {
    if (!listMessageHandler.emplace(EventName(type), handlerType).second)
        Log::Error("Cannot register handler for {} error:it has one already", EventName(type));
}

void RkClient::RegisterHandlerWithCallback(MessagesFromServer type, std::function<void(const Json&)> callBack,
                                           bool removeAfterCallBack) {
    listMessageCallback[EventName(type)] = {std::move(callBack), removeAfterCallBack};
}

void RkClient::OnFixedUpdate() {
    if (client) {
        // The client is checked again for each event, because a handler may call `MakeDisconnect`
        // and leave none.
        for (const SocketEvent& event : client->TakeEvents())
            if (client) HandleEvent(event);
        HandBackAnswers();
    }
    // Comes last, so that answers which arrived in the same batch as the close still reach their
    // callbacks.
    if (isDisconnected) MakeDisconnect();
}

void RkClient::HandleEvent(const SocketEvent& event) {
    switch (event.kind) {
        case SocketEvent::Kind::Connected:
            Log::Info("socket opened");
            isOpen = true;
            // A ping left over from the previous connection can no longer be answered. Without
            // this reset the first ping on the new one would count as a time-out.
            isPingUnanswered = false;
            return;
        case SocketEvent::Kind::Event: return HandleMessage(event);
        case SocketEvent::Kind::Acknowledgement:
            // The answer is only stored here, and `HandBackAnswers` runs the callback. An id that
            // is no longer waiting is ignored.
            if (const auto unit = listRequests.find(event.id); unit != listRequests.end())
                unit->second.receivedData = event.firstArgument;
            return;
        case SocketEvent::Kind::Closed: Log::Warning("socket closed"); break;
        case SocketEvent::Kind::Failed: Log::Error("connection error {}", event.text); break;
    }
    isDisconnected = true;
}

void RkClient::HandleMessage(const SocketEvent& message) {
    if (message.name == "disconnect") {
        Log::Error("disconnected");
        isDisconnected = true;
        return;
    }
    // These two names need no handler and only have to stay out of the warning below.
    bool handled = message.name == "open" || message.name == "connect";
    if (const auto type = listMessageHandler.find(message.name); type != listMessageHandler.end()) {
        std::unique_ptr<M_S_Base> push = type->second();
        // A failed read may leave some fields filled, so a fresh push with its default values is
        // processed instead.
        if (!JsonFields::Read(message.firstArgument, *push)) push = type->second();
        push->Process();
        handled = true;
    }
    if (const auto found = listMessageCallback.find(message.name); found != listMessageCallback.end()) {
        // Copied and, if it is for one use, erased before the call. The callback may register a
        // successor under the same name, which a later erase would remove.
        const CallBackData registered = found->second;
        if (registered.removeAfterCallBack) listMessageCallback.erase(found);
        registered.callBack(message.firstArgument);
        handled = true;
    }
    if (!handled) Log::Warning("unprocessed message  {}-{}", message.name, message.text);
}

void RkClient::HandBackAnswers() {
    // A callback may send, leave or connect, so the list is not walked while one runs.
    std::vector<RequestUnit> listToResponse;
    // The map runs in order of id. If 4, 5 and 6 are waiting and the answers to 6 and 4 have come,
    // the callbacks run for 4 and then 6, while 5 stays in the list.
    for (const auto& [id, unit] : listRequests)
        if (unit.receivedData) listToResponse.push_back(unit);
    std::erase_if(listRequests, [](const auto& entry) { return entry.second.receivedData.has_value(); });
    // An answer that cannot be read gets no callback, though its request has already left the
    // list.
    for (const RequestUnit& unit : listToResponse)
        if (const auto response = ReadResponse(*unit.receivedData, unit.respType))
            unit.respCallback(*response);
}

Routine RkClient::PingRepeatedly() {
    for (;;) {
        Ping();
        co_await Seconds(pingTimeOut);
    }
}

void RkClient::Ping() {
    if (!isOpen || isDisconnected) return;
    if (isPingUnanswered) {
        Log::Warning("TIMEOUT CMNR {}", ++timeOutCount);
        if (timeOutCount > MaxUnansweredPings) {
            isPingUnanswered = false;
            timeOutCount = 0;
            return MakeDisconnect();
        }
    }
    isPingUnanswered = true;
    // The answer to any ping clears the count, even a late one to an earlier ping.
    RkNetworkManager::SendRequestToServer<ResponsePing>(RequestPing(), [this](const ResponsePing&) {
        isPingUnanswered = false;
        timeOutCount = 0;
    });
}

}  // namespace Tovrenix::Melodrift
