#include <algorithm>
#include <stdexcept>

#include "Figure.h"
#include "platform/Json.h"
#include "songs/score/ScoreDecoder.h"
#include "songs/tiles/TileBuilder.h"
#include "support/TestMidi.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int SmallSong = 10'000;
constexpr int LargeSong = 100'000;
constexpr int Rounds = 15;

using Decoder = std::optional<LevelDataModel> (*)(const SongDataModel&, std::string_view);

/// A segment has eight notes, four of them on a second track, whose tiles have to be searched for.
std::string Score(int noteCount) {
    std::string tune;
    std::string accompaniment;
    for (int note = 0; note < noteCount; note += 8) {
        tune += "c2[L],5<d2[M],e2[M]>,f2[K];";
        accompaniment += "c[L],g[L],e1[L],g[L];";
    }
    const Json chapter = Json::Object({{"baseBeats", 0.5}, {"scores", Json::Array({tune, accompaniment})}});
    return Json::Object({{"baseBpm", 100}, {"musics", Json::Array({chapter})}}).Dump();
}

double SecondsToBuild(Decoder decode, const std::string& file) {
    const SongDataModel song{.maxBPM = 240, .ticksPerTile = 240, .speedModifier = 1, .isRiredEraze = 1};
    std::optional<LevelDataModel> level;
    std::vector<TileData> tiles;
    const double seconds = TimeOf([&] {
        level = decode(song, file);
        tiles = TileBuilder::BuildAll(level.value());
    });
    if (tiles.empty()) throw std::runtime_error("the song has no tiles");
    return seconds;
}

/// The sizes take turns, so that both meet the same state of the machine's caches and heap. Other
/// programs only ever add time, and more to the long runs, so the fastest of each counts.
double Growth(Decoder decode, const std::string& small, const std::string& large) {
    std::vector<double> smallTimes;
    std::vector<double> largeTimes;
    for (int round = 0; round < Rounds; ++round) {
        smallTimes.push_back(SecondsToBuild(decode, small));
        largeTimes.push_back(SecondsToBuild(decode, large));
    }
    return std::ranges::min(largeTimes) / std::ranges::min(smallTimes);
}

const Figure tileBuildGrowth("tile_build_growth", "times", 13, [] {
    return std::max(Growth(DecodeMidiLevel, TestMidi::Scale(SmallSong), TestMidi::Scale(LargeSong)),
                    Growth(DecodeScoreLevel, Score(SmallSong), Score(LargeSong)));
});

}  // namespace
}  // namespace Tovrenix::Melodrift
