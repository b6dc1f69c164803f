/*
 * Ties the fields of a cover and of the backend's replies to their JSON keys. The data replies map
 * the shared fields through their base and then add their own `data`, one optional cover or a
 * list.
 */
#include "composer/covers/EachCoverData.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

void EachCoverData::MapFields(JsonFields& map) {
    map("user_id", user_id)("song_id", song_id)("user_name", user_name)("country_code", country_code);
    map("song", song)("artist", artist)("data", data);
    map("max_bpm", max_bpm)("tick_per_tile", tick_per_tile)("priority", priority);
    map("up_vote", up_vote)("down_vote", down_vote)("ranking", ranking);
}

void ResponseBaseResult::MapFields(JsonFields& map) {
    map("result_code", result_code)("extra", extra)("server_time", server_time);
}

void ResponseGetCoverData::MapFields(JsonFields& map) {
    // MapFields is not virtual and hides the base's, so without this call the result code, extra
    // and server time would be left out.
    ResponseBaseResult::MapFields(map);
    map("data", data);
}

void ResponseGetListCoverByName::MapFields(JsonFields& map) {
    ResponseBaseResult::MapFields(map);
    map("data", data);
}

}  // namespace Tovrenix::Melodrift
