#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// A song that a player has published. The field names are the backend's keys.
struct EachCoverData {
    std::string user_id;
    /// Given by the backend.
    std::string song_id;
    std::string user_name;
    std::string country_code;
    /// The title, which is the composer's file name.
    std::string song;
    std::string artist;
    /// The MIDI file, in Base64.
    std::string data;
    int max_bpm = 0;
    int tick_per_tile = 0;
    int priority = 0;
    int up_vote = 0;
    int down_vote = 0;
    int ranking = 0;

    void MapFields(JsonFields& map);
};

struct ResponseBaseResult {
    int result_code = 0;
    std::string extra;
    std::int64_t server_time = 0;

    void MapFields(JsonFields& map);
};

struct ResponseGetCoverData : ResponseBaseResult {
    std::optional<EachCoverData> data;

    void MapFields(JsonFields& map);
};

struct ResponseGetListCoverByName : ResponseBaseResult {
    std::vector<EachCoverData> data;

    void MapFields(JsonFields& map);
};

}  // namespace Tovrenix::Melodrift
