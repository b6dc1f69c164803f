/*
 * Reads songs from MIDI, JSON scores and the binary tile cache, and plays those that yield tiles
 * at a playable speed. Input passes through a decoder to a level and its tiles, and a fresh Stage
 * plays them. On the way, MIDI files and caches that were written are read back as a check.
 */
#include "composer/song/SongFile.h"
#include "engine/base/Strings.h"
#include "fuzz/FuzzEntries.h"
#include "fuzz/FuzzStage.h"
#include "platform/midi/MidiFile.h"
#include "songs/score/ScoreDecoder.h"
#include "songs/tiles/SongTileData.h"
#include "songs/tiles/TileBuilder.h"

namespace Tovrenix::Melodrift::Fuzz {
namespace {

SongDataModel Song(int scoreVariant) {
    return {.maxBPM = 360, .ticksPerTile = 240, .speedModifier = 1, .isRiredEraze = scoreVariant};
}

std::vector<TileData> TilesOf(std::optional<LevelDataModel>& level) {
    // An empty list covers a refused level and an unplayable speed alike. Callers therefore test
    // only for empty, and may dereference the level when there are tiles.
    return level && HasPlayableSpeed(*level) ? TileBuilder::BuildAll(*level) : std::vector<TileData>();
}

/// The bytes with the checksum that fits them, which no mutation would hit upon.
std::string Sealed(std::string cache) {
    constexpr std::size_t ChecksumAt = 4, BodyAt = 8;
    if (cache.size() < BodyAt) return cache;
    std::uint32_t hash = Strings::Fnv1a(std::string_view(cache).substr(BodyAt));
    // Stores the hash in bytes 4 to 7, lowest byte first: 0x11223344 becomes 44 33 22 11.
    for (std::size_t at = ChecksumAt; at < BodyAt; ++at, hash >>= 8) cache[at] = static_cast<char>(hash);
    return cache;
}

}  // namespace

void Midi(std::string_view bytes) {
    if (const auto file = MidiFile::Read(bytes))
        Require(MidiFile::Read(file->Write()).has_value(), "a written MIDI file can be read");

    if (const auto song = SongFile::Read(bytes))
        SongFile::CreateSequence(song->rows, song->tempo.value_or(120), song->noteDivision).Write();

    auto level = DecodeMidiLevel(Song(0), bytes);
    const std::vector<TileData> tiles = TilesOf(level);
    if (tiles.empty()) return;
    const SongTileData cache = SongTileData::Of(*level, tiles);
    Require(SongTileData::Deserialize(cache.Serialize()) == cache, "the tiles survive their cache");
    Stage().Play(std::move(*level), tiles);
}

void JsonScore(std::string_view bytes) {
    constexpr int Variants = 4;
    // The length picks the variant, 1 to 4, so a file repeats its own: 10 bytes give 1 + 10 % 4 =
    // 3.
    auto level = DecodeScoreLevel(Song(1 + static_cast<int>(bytes.size() % Variants)), bytes);
    if (const auto tiles = TilesOf(level); !tiles.empty()) Stage().Play(std::move(*level), tiles);
}

void TileCache(std::string_view bytes) {
    // First the bytes as they are, for the check of the header and checksum; then sealed, so that
    // the body gets read too.
    SongTileData::Deserialize(bytes);
    const auto cache = SongTileData::Deserialize(Sealed(std::string(bytes)));
    if (!cache || cache->tileList.empty()) return;
    const LevelDataModel level{.songData = cache->songDataModel,
                               .BPM = cache->BPM,
                               .tickPerQuarterNote = cache->tickPerQuarterNote,
                               .denominator = cache->denominator};
    if (HasPlayableSpeed(level)) Stage().Play(level, cache->tileList);
}

}  // namespace Tovrenix::Melodrift::Fuzz
