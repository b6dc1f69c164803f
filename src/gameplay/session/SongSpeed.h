#pragma once

#include <optional>
#include <vector>

namespace Tovrenix::Melodrift {

struct GameConfigModel;
struct LevelDataModel;
struct SongDataModel;

/// The row height, in field units, by which long notes and silences are measured.
inline constexpr int tileRowHeight = 484;

/// How fast a song runs before any star. Speeds are in world units a second.
struct SongSpeed {
    float baseRunSpeed = 0;
    float maxRunSpeed = 0;
    /// Field units to a second of silence.
    float baseLocalRunSpeed = 0;
    /// A JSON score's sounds are timed for a speed of 1; this brings them to its base speed.
    float coffSpeedPt = 1;
    /// Whether a battle's room has pulled the song towards its own pace.
    bool speedUp = false;
    bool speedDown = false;
};

/// `roomLevel` is the speed level of the battle that adjusts the song, if one does.
SongSpeed SpeedOfSong(const LevelDataModel& level, const GameConfigModel& config,
                      std::optional<int> roomLevel);

/// At least eight entries: a factor of the base speed for each number of milestones from 0 to 6, and
/// last the share by which each endless step raises the speed.
std::vector<float> ChooseSpeedTable(const SongDataModel& song, const GameConfigModel& config, bool endless);

}  // namespace Tovrenix::Melodrift
