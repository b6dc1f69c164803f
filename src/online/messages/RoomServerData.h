#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// Names values of `game_status`; a server may send others.
struct PLAYER_VIEW_STATUS {
    enum : int { WAIT = 0, RUNNING = 1, DIE = 2, LOADING = 3 };
};

/// A player in a room, as the server last reported them.
struct ServerPlayerView {
    std::string sid;
    std::string user_id;
    std::string user_name;
    int perfect = 0;
    int good = 0;
    int bad = 0;
    int score = 0;
    int game_status = PLAYER_VIEW_STATUS::WAIT;
    bool need_sync = false;
    std::int64_t last_update = 0;
    std::string room_id;
    int numberDiamond = 0;
    int wins = 0;
    int loses = 0;
    int battleRating = 0;
    bool auto_bot = false;

    bool IsWaiting() const { return game_status == PLAYER_VIEW_STATUS::WAIT; }
    bool IsOut() const { return game_status == PLAYER_VIEW_STATUS::DIE; }
    /// Everyone else's id is that of a Facebook account.
    bool IsGuest() const { return user_id.find("UserId_") != std::string::npos; }
    /// The name as a label may show it, whatever a peer has sent.
    std::string DisplayName() const;
    void MapFields(JsonFields& map);
};

struct RoomServerData {
    std::string room_id;
    int status = 0;
    /// The master's `sid`.
    std::string owner_room_id;
    std::int64_t last_update = 0;
    /// Seconds until the server starts the match by itself.
    int time_auto_start = 0;
    int song_id = 0;
    bool need_sync = false;
    std::vector<ServerPlayerView> list_player_view;
    /// The speed level of a random battle.
    int room_type = 0;

    /// A message without a room reads as one without players.
    bool Exists() const { return !list_player_view.empty(); }
    int PlayerCount() const { return static_cast<int>(list_player_view.size()); }
    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Melodrift
