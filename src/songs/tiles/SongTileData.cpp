/*
 * Turns a song's tile cache into bytes and back. The bytes are a signature, a checksum and a body,
 * and the checksum covers the body alone. One set of Fields functions lists the members of each
 * record and takes either a Writer or a Reader, so both directions follow the same order.
 * Serialize writes the body first because the head needs its checksum; Deserialize checks the
 * signature and the checksum before it reads a single field.
 */
#include "songs/tiles/SongTileData.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {
namespace {

/// The last character is the layout's version.
constexpr std::string_view Signature = "MDT1";
constexpr std::size_t WordSize = 4;

// Ignores const, because the Writer visits const records and the Reader mutable ones, and one
// Fields function has to accept both.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The layout of each record, for the writer and the reader alike.

void Fields(auto& archive, Is<NoteData> auto& note) {
    // The order here is the order of the bytes. Moving, adding or dropping a member calls for a
    // new version in Signature, or an older cache with a matching checksum would be read into the
    // wrong members.
    archive(note.timeAppear, note.nodeID, note.duration, note.durationInTick, note.tickAppear, note.volume,
            note.duetNode, note.indexId, note.isEndLine);
}

void Fields(auto& archive, Is<TileData> auto& tile) {
    archive(tile.notes, tile.type, tile.subType, tile.soundDelay, tile.startTime, tile.startTimeInTicks,
            tile.durationInTicks, tile.duration, tile.score, tile.duetNode);
}

void Fields(auto& archive, Is<SongDataModel> auto& song) {
    archive(song.ID, song.name, song.author, song.songURL, song.storeID, song.version, song.pricePrimary,
            song.starsToUnlock, song.LvToUnlock, song.maxBPM, song.ticksPerTile, song.speedModifier,
            song.battleSpeedFactor, song.speedPerStar, song.type, song.isRiredEraze, song.category);
}

void Fields(auto& archive, Is<SongTileData> auto& cache) {
    archive(cache.songDataModel, cache.tileList, cache.BPM, cache.tickPerQuarterNote, cache.denominator);
}

// Numbers, enums and bools take one word each, and text and lists start with their count. "abc"
// becomes 3, 0, 0, 0 and the three letters, with no padding.
struct Writer {
    void operator()(const auto&... values) { (Put(values), ...); }

    void Word(std::uint32_t word) {
        // Lowest byte first on every machine: 1234, or 0x04D2, is written as D2 04 00 00.
        const char little[WordSize]{char(word), char(word >> 8), char(word >> 16), char(word >> 24)};
        bytes.append(little, WordSize);
    }
    void Put(float value) { Word(std::bit_cast<std::uint32_t>(value)); }
    void Put(const std::string& text) {
        Word(text.size());
        bytes += text;
    }
    template <class T>
    void Put(const std::vector<T>& list) {
        Word(list.size());
        for (const T& item : list) Put(item);
    }
    template <class T>
    void Put(const T& value) {
        if constexpr (std::is_class_v<T>)
            Fields(*this, value);
        else
            Word(static_cast<std::uint32_t>(value));
    }

    std::string bytes;
};

/// Past the end of its bytes it reads zeros, and remembers the failure.
struct Reader {
    void operator()(auto&... values) { (Get(values), ...); }

    std::string_view Take(std::size_t count) {
        // A failure sticks: after one read that is too long, later ones take nothing, even if they
        // would fit.
        failed |= count > rest.size();
        const std::string_view taken = failed ? std::string_view() : rest.substr(0, count);
        rest.remove_prefix(taken.size());
        return taken;
    }
    std::uint32_t Word() {
        std::uint32_t word = 0;
        // The byte is unsigned, so that values above 127 are not sign-extended into the higher
        // bits of the word.
        for (int shift = 0; const unsigned char byte : Take(WordSize)) {
            word |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return word;
    }
    void Get(float& value) {
        value = std::bit_cast<float>(Word());
        // NaN and infinity count as damage, even under a matching checksum.
        failed |= !std::isfinite(value);
    }
    void Get(std::string& text) { text = Take(Word()); }
    /// Grows item by item, so that a false count cannot ask for more memory than the bytes account for.
    template <class T>
    void Get(std::vector<T>& list) {
        for (std::uint32_t count = Word(); count > 0 && !failed; --count) Get(list.emplace_back());
    }
    template <class T>
    void Get(T& value) {
        if constexpr (std::is_class_v<T>)
            Fields(*this, value);
        else
            value = static_cast<T>(Word());
    }

    std::string_view rest;
    bool failed = false;
};

}  // namespace

std::string SongTileData::Serialize() const {
    Writer body;
    body(*this);
    // The signature goes in raw, without a length word, which is why the reader takes it by its
    // fixed size.
    Writer head{std::string(Signature)};
    head.Word(Strings::Fnv1a(body.bytes));
    return head.bytes + body.bytes;
}

std::optional<SongTileData> SongTileData::Deserialize(std::string_view bytes) {
    Reader reader{bytes};
    if (reader.Take(Signature.size()) != Signature) return {};
    const std::uint32_t checksum = reader.Word();
    if (checksum != Strings::Fnv1a(reader.rest)) return {};
    SongTileData cache;
    reader(cache);
    // Left-over bytes are refused just like missing ones.
    if (reader.failed || !reader.rest.empty()) return {};
    if (std::ranges::any_of(cache.tileList, [](const TileData& tile) { return tile.score < 0; })) return {};
    return cache;
}

}  // namespace Tovrenix::Melodrift
