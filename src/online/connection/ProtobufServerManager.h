#pragma once

#include <map>
#include <optional>

#include "core/SingletonMono.h"
#include "online/connection/ProtobufMapping.h"
#include "platform/sockets/SocketIoClient.h"

namespace Tovrenix::Melodrift {

/// The protobuf stack, over Socket.IO 1.x. Whatever has arrived is handled in the next frame. The end of
/// each connection is announced once, unless a new one replaces it.
class ProtobufServerManager : public SingletonMono<ProtobufServerManager> {
public:
    static constexpr double ConnectTimeOutSeconds = 30;

    void Connect(const std::string& uri, ConnectCallback callback);
    void DisconnectToServer();
    /// From `Connect` until the connection's end.
    bool IsConnetcing() const { return isStillConnect; }
    bool checkStillConnect() const { return isLoginSuccessful; }

    /// The response's class follows from the request's type. Without a connection nothing happens.
    void SendRequestToServerProtobuf(const BaseRequest& req, ResponseCallback respCallback);

    ProtobufMapping mapping;

private:
    struct PendingRequest {
        RequestType type;
        ResponseCallback callback;
    };

    void OnUpdate() override;
    void HandleEvent(const SocketEvent& event);
    void HandlePush(const SocketEvent& event);
    void HandleAnswer(const SocketEvent& event);
    void Fail();
    void CloseSocket();

    std::optional<SocketIoClient> socket;
    /// Ends with each connection.
    Owner connection;
    ConnectCallback onConnected;
    /// By acknowledgement id.
    std::map<int, PendingRequest> pending;
    bool isStillConnect = false;
    bool isLoginSuccessful = false;
};

}  // namespace Tovrenix::Melodrift
