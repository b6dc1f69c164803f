/*
 * Derives a song's starting speed, its cap and the scale of its silences from tempo and tile
 * length, and picks the table of speed factors. The pace in tiles per second comes first, a JSON
 * score then replaces it, and a battle's room may pull the base speed towards its own range. The
 * cap follows last, so it scales with the adjusted speed.
 */
#include "gameplay/session/SongSpeed.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameConfigModel.h"
#include "engine/base/Log.h"
#include "gameplay/field/FieldGeometry.h"
#include "songs/LevelDataModel.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float JsonScoreTilesPerSecond = 4;

// The denominator is a power of two: 2 means quarter notes, 3 eighths. At 120 BPM with 480 ticks
// to both a quarter and a tile, 2 gives two tiles a second and 3 gives one.
float TilesPerSecond(const LevelDataModel& level) {
    const float ticksPerBeat = level.tickPerQuarterNote * 4.f / std::ldexp(1.f, level.denominator);
    return level.BPM / 60 * ticksPerBeat / level.songData.ticksPerTile;
}

void AdjustForBattle(SongSpeed& speed, float tilesPerSecond, float battleSpeedFactor,
                     const GameConfigModel& config, int roomLevel) {
    enum Mode { Raise = 1, Lower = 2, Both = 3 };
    const std::vector<float>& bounds = config.onlineSongBaseSpeeds;
    // Each level lies between two neighbouring bounds, so three bounds allow levels 0 and 1. Fewer
    // than two make the limit negative, and the song keeps its speed.
    const int limit = std::min(config.maxBattleLevel, static_cast<int>(bounds.size()) - 2);
    if (!config.adjustBattleSpeed || battleSpeedFactor <= 0 || limit < 0) return;
    const auto level = static_cast<std::size_t>(std::clamp(roomLevel, 0, limit));
    if (level >= config.adjustBattleSpeeds.size()) return;

    const int mode = config.adjustBattleSpeeds[level];
    speed.speedUp = tilesPerSecond < bounds[level] && (mode == Raise || mode == Both);
    speed.speedDown = tilesPerSecond > bounds[level + 1] && (mode == Lower || mode == Both);
    if (!speed.speedUp && !speed.speedDown) return;
    // The middle of the room's range. For bounds of 3 and 5, a song at 2 tiles a second with a
    // factor of 0.5 and no other modifier ends at 3.
    const float roomSpeed = (bounds[level] + bounds[level + 1]) / 2 * Field::tileLengthInUnit;
    speed.baseRunSpeed = Lerp(speed.baseRunSpeed, roomSpeed, battleSpeedFactor);
}

}  // namespace

SongSpeed SpeedOfSong(const LevelDataModel& level, const GameConfigModel& config,
                      std::optional<int> roomLevel) {
    const SongDataModel& song = level.songData;
    float tilesPerSecond = TilesPerSecond(level);
    Log::Error("tilesPerSecond: {}", tilesPerSecond);

    SongSpeed speed{.baseRunSpeed = Field::tileLengthInUnit * tilesPerSecond * song.speedModifier};
    if (level.IsJsonScore()) {
        speed.baseRunSpeed = speed.coffSpeedPt = song.maxBPM / config.PT2_GAME_DEFAULT_SPEED * 2;
        tilesPerSecond = JsonScoreTilesPerSecond;
    }
    if (roomLevel) AdjustForBattle(speed, tilesPerSecond, song.battleSpeedFactor, config, *roomLevel);
    speed.maxRunSpeed = speed.baseRunSpeed * (song.maxBPM / level.BPM);
    // Uses the song's own pace, so a battle's adjustment doesn't change the distance that a
    // silence takes.
    speed.baseLocalRunSpeed = tilesPerSecond * tileRowHeight * song.speedModifier;
    return speed;
}

// The song's own table wins over the config's. A shorter table is passed over, because callers
// index it up to 6 and read the step share from its end.
std::vector<float> ChooseSpeedTable(const SongDataModel& song, const GameConfigModel& config, bool endless) {
    constexpr std::size_t LeastEntries = 8;
    for (const auto* table :
         {&song.speedPerStar, endless ? &config.endlessSpeedTable : &config.defaultSpeedTable})
        if (table->size() >= LeastEntries) return *table;
    return {1, 1.05f, 1.1f, 1.15f, 1.25f, 1.5f, 1.8f, 0.05f};
}

}  // namespace Tovrenix::Melodrift
