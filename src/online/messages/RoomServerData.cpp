/*
 * Maps rooms and their players to JSON keys and prepares a player's name for display.
 */
#include "online/messages/RoomServerData.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

std::string ServerPlayerView::DisplayName() const {
    constexpr std::size_t LongestName = 40;
    // Repairs the encoding before cutting, so that the cut works on valid text. This is a copy;
    // user_name stays as received.
    std::string name(Strings::FirstCharacters(Strings::MakeValidUtf8(user_name), LongestName));
    // Turns control characters such as a line break into spaces. Bytes are compared as unsigned
    // because those of a non-ASCII letter, such as C3 A9 for é, would be negative as signed chars
    // and be replaced too.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return letter < ' '; }, ' ');
    return name;
}

void ServerPlayerView::MapFields(JsonFields& map) {
    map("sid", sid)("user_id", user_id)("user_name", user_name);
    map("perfect", perfect)("good", good)("bad", bad)("score", score)("game_status", game_status);
    map("need_sync", need_sync)("last_update", last_update)("room_id", room_id);
    map("numberDiamond", numberDiamond)("wins", wins)("loses", loses)("battleRating", battleRating);
    map("auto_bot", auto_bot);
}

void RoomServerData::MapFields(JsonFields& map) {
    map("room_id", room_id)("status", status)("owner_room_id", owner_room_id)("last_update", last_update);
    map("time_auto_start", time_auto_start)("song_id", song_id)("need_sync", need_sync);
    map("list_player_view", list_player_view)("room_type", room_type);
}

}  // namespace Tovrenix::Melodrift
