#pragma once

#include <optional>

#include "core/SingletonMono.h"
#include "online/messages/Pushes.h"
#include "online/messages/Requests.h"
#include "online/messages/Responses.h"

namespace Tovrenix::Melodrift {

class RkClient;

/// The sample of the player's progress that was sent last.
struct SyncMeData {
    int perfect = 0;
    int good = 0;
    int bad = 0;
    int score = 0;
    int status = PLAYER_VIEW_STATUS::RUNNING;
    /// Only compared, never read.
    const std::map<std::string, int>* notes = nullptr;
};

/// The one door to the room server, through whichever stack the configuration chooses, and the keeper of
/// the battle's session. Pushes arrive on the bus, and so does `Evt_Online_Disconnect` at every end of a
/// connection or of an attempt. Main thread only.
class RkNetworkManager : public SingletonMono<RkNetworkManager> {
public:
    /// Once, when the configuration has arrived and before any screen listens for a disconnect.
    void Init();
    static bool IsEnableProtobug();

    /// A connection that fails never calls back.
    void Connect(ConnectCallback callback);
    /// From `Connect` until the connection's end.
    bool IsConnecting() const;
    bool IsConnected() const;
    /// Null in protobuf mode.
    RkClient* Client() const { return aClient; }

    /// There is no time-out and no retry: a request without an answer never calls back.
    template <class Response>
    static void SendRequestToServer(const BaseRequest& req,
                                    std::function<void(const Response&)> callback = {}) {
        const ResponseType respType = []() -> std::unique_ptr<BaseResponse> {
            return std::make_unique<Response>();
        };
        SendRequestToServer(req, respType, [callback](const BaseResponse& response) {
            if (const auto* expected = dynamic_cast<const Response*>(&response); expected && callback)
                callback(*expected);
        });
    }
    static void SendRequestToServer(const BaseRequest& req, ResponseType respType,
                                    ResponseCallback respCallback);

    void ResetSyncData() { syncMeData = {}; }
    /// Whether a sample differs from the last one sent. Nothing is news after the player has gone out.
    bool CheckNewSync(int status, int score, int perfect, int good, int bad,
                      const std::map<std::string, int>& notes) const;

    bool IsMe(const ServerPlayerView& player) const { return player.sid == SID; }
    /// The player's own record in `Room`, or null.
    ServerPlayerView* OwnRecord();
    /// Keeps the present room when the given one does not exist.
    void AdoptRoom(const RoomServerData& room);

    // The session: screens fill it in, and a disconnect clears it.
    RoomServerData Room;
    /// Until it is first set it matches no push.
    std::optional<std::string> RoomId;
    std::string SID;
    std::string PlayerId;
    std::string PlayerName;
    bool IsFinishRoom = false;
    /// Worked out at each disconnect: whether the stake may be given back.
    bool IsCanBackupRuby = false;
    SyncMeData syncMeData;

    bool IsPause = false;
    bool isResume = false;

private:
    void OnPause(bool paused) override;
    void OnServerDisconnect();

    std::string defaultURL = "http://127.0.0.1:8888";
    RkClient* aClient = nullptr;
};

}  // namespace Tovrenix::Melodrift
