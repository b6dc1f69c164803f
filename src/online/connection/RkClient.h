#pragma once

#include <map>
#include <optional>

#include "engine/scene/Node.h"
#include "online/messages/Pushes.h"
#include "online/messages/Requests.h"
#include "online/messages/Responses.h"
#include "platform/sockets/LegacySocketIoClient.h"

namespace Tovrenix::Melodrift {

/// The JSON stack, over Socket.IO 0.9. Whatever has arrived is handled at the next fixed update.
class RkClient : public Node {
public:
    /// Seconds between two pings.
    static constexpr float pingTimeOut = 4;

    /// Starts the pings that find a dead connection.
    void StartJobs();
    /// Replaces an open connection without a word.
    void Connect(const std::string& serverUrl);
    /// Announces the end, even when there is no connection.
    void MakeDisconnect();
    bool HasClient() const { return client.has_value(); }
    bool IsConnected() const { return isOpen; }

    void SendRequest(const BaseRequest& req, ResponseType respType, ResponseCallback respCallback);

    void ClearAllMessHandler();
    /// The first class for a code stays.
    void RegisterHandler(MessagesFromServer type, PushType handlerType);
    /// The callback gets the event's first argument, and replaces an earlier one.
    void RegisterHandlerWithCallback(MessagesFromServer type, std::function<void(const Json&)> callBack,
                                     bool removeAfterCallBack);

private:
    struct CallBackData {
        std::function<void(const Json&)> callBack;
        bool removeAfterCallBack;
    };
    struct RequestUnit {
        ResponseType respType;
        ResponseCallback respCallback;
        std::optional<Json> receivedData;
    };

    void OnFixedUpdate() override;
    void HandleEvent(const SocketEvent& event);
    void HandleMessage(const SocketEvent& message);
    void HandBackAnswers();
    void DisposeClient();
    Routine PingRepeatedly();
    void Ping();

    std::optional<LegacySocketIoClient> client;
    bool isOpen = false;
    /// The connection is to be ended at the next fixed update.
    bool isDisconnected = false;
    std::map<std::string, PushType> listMessageHandler;
    std::map<std::string, CallBackData> listMessageCallback;
    /// By acknowledgement id, which is the order of sending.
    std::map<int, RequestUnit> listRequests;
    bool isPingUnanswered = false;
    int timeOutCount = 0;
};

}  // namespace Tovrenix::Melodrift
