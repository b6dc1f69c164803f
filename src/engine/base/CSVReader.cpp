/*
 * Walks the text once, character by character, growing the last field of the current record and
 * moving that record to the result at each line feed outside quotes.
 */
#include "engine/base/CSVReader.h"

#include <utility>

namespace Tovrenix::CSVReader {

std::vector<Record> LoadFromString(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    std::vector<Record> records;
    Record record(1);
    bool inQuotes = false;
    bool recordBegun = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        if (character == '\r') continue;
        recordBegun = true;
        // Must come before the single-quote test: within quotes a doubled quote stands for one, so
        // "a""b" reads as a"b.
        if (inQuotes && text.substr(i, 2) == "\"\"") {
            record.back() += text[++i];
        } else if (character == '"') {
            inQuotes = !inQuotes;
        } else if (character == ',' && !inQuotes) {
            record.emplace_back();
        } else if (character == '\n' && !inQuotes) {
            records.push_back(std::exchange(record, Record(1)));
            recordBegun = false;
        } else {
            record.back() += character;
        }
    }
    // Keeps a last line that has no line feed, without adding an empty record after one that has.
    if (recordBegun && !inQuotes) records.push_back(std::move(record));
    return records;
}

}  // namespace Tovrenix::CSVReader
