/*
 * Turns the store table's text into a catalogue. The first record maps column names to positions,
 * and each later record of the same width is read by name through a `Row`. Failures collect in one
 * flag per row, so a bad cell costs only its own song, while a missing required column spoils
 * every row and leaves no catalogue.
 */
#include "core/data/StoreTable.h"

#include <cmath>

#include "engine/base/CSVReader.h"
#include "engine/base/Strings.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {
namespace {

using Columns = std::map<std::string, std::size_t, std::less<>>;

/// One record, read by column name. It remembers whether any cell was missing or unreadable.
class Row {
public:
    // Keeps references only, so the columns and the record must outlive the row.
    Row(const Columns& columns, const CSVReader::Record& cells) : columns(columns), cells(cells) {}

    std::string Text(std::string_view column) { return Require(Cell(column)); }
    int Integer(std::string_view column) { return Require(Strings::ParseInt(Text(column))); }
    float Number(std::string_view column) { return Require(OptionalNumber(column)); }
    // An empty cell is valid and means no speed table, while text that is not a JSON list of
    // numbers spoils the row. A cell of [1, 1.05] gives two speeds.
    std::vector<float> Numbers(std::string_view column) {
        const std::string text = Text(column);
        return text.empty() ? std::vector<float>() : Require(FromJsonText<std::vector<float>>(text));
    }
    // Leaves `intact` alone, so a caller can fall back to a default without losing the row.
    std::optional<float> OptionalNumber(std::string_view column) const {
        // A finite double may still be too large for a float.
        const std::optional<float> number = Strings::ParseDouble(Cell(column).value_or(""));
        // For example, 1e39 fits a double but turns into infinity as a float, and is refused here.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
    bool IsIntact() const { return intact; }

private:
    std::optional<std::string> Cell(std::string_view column) const {
        const auto found = columns.find(column);
        // The index is within the record because `ParseStoreData` passes on only records as wide
        // as the header.
        return found == columns.end() ? std::nullopt : std::optional(cells[found->second]);
    }
    template <class T>
    T Require(std::optional<T> value) {
        // Once false the flag stays false, and the empty value lets the remaining cells be read
        // without a check after each one.
        intact &= value.has_value();
        return std::move(value).value_or(T());
    }

    const Columns& columns;
    const CSVReader::Record& cells;
    bool intact = true;
};

std::optional<SongDataModel> ReadSong(Row row) {
    SongDataModel song;
    song.ID = row.Integer("ID");
    song.name = row.Text("name");
    song.author = row.Text("author");
    song.songURL = row.Text("songURL");
    song.version = row.Integer("fileVersion");
    song.storeID = row.Text("storeID");
    song.pricePrimary = row.Integer("price");
    song.starsToUnlock = row.Integer("starsToUnlock");
    song.LvToUnlock = row.Integer("LvToUnlock");
    song.maxBPM = static_cast<float>(row.Integer("maxBPM"));
    song.ticksPerTile = row.Integer("tickPerTile");
    song.speedModifier = row.Number("speedModifier");
    song.category = row.Integer("category");
    song.speedPerStar = row.Numbers("speedPerStar");
    song.type = static_cast<SongItemType>(row.Integer("type"));
    song.isRiredEraze = row.Integer("isRiredEraze");
    // The one optional column: when it is missing or unreadable, the song keeps a factor of 1 and
    // the row still counts.
    song.battleSpeedFactor = row.OptionalNumber("BattleSpeedChange").value_or(1);
    if (!row.IsIntact()) return std::nullopt;
    return song;
}

}  // namespace

std::optional<StoreDataModel> ParseStoreData(std::string_view csv) {
    const std::vector<CSVReader::Record> records = CSVReader::LoadFromString(csv);
    if (records.empty()) return std::nullopt;

    Columns columns;
    // The size is taken before the insertion, so the first name gets position 0, the next 1. A
    // repeated name rejects the whole table, since reading by name would be ambiguous.
    for (const std::string& name : records.front())
        if (!columns.try_emplace(name, columns.size()).second) return std::nullopt;

    StoreDataModel store;
    for (auto record = records.begin() + 1; record != records.end(); ++record) {
        // A short or long record would shift or lack cells, so it is skipped before any cell is
        // indexed.
        if (record->size() != columns.size()) continue;
        if (auto song = ReadSong({columns, *record})) store.Add(std::move(*song));
    }
    if (store.listAllSongs.empty()) return std::nullopt;
    return store;
}

}  // namespace Tovrenix::Melodrift
