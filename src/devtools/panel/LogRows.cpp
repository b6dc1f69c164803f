/*
 * Turns log lines into tagged row texts, and those tags into the markup of a label. LogRows picks
 * lines from the newest back and formats each with RowText; ToLabelTags then rewrites the result
 * for display. Both rely on the `Levels` table for a level's tags.
 */
#include "devtools/panel/LogRows.h"

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::size_t limitLog = 20;
constexpr std::size_t MaxRowCharacters = 1000;

struct Level {
    LogInfoFilter filter;
    const char* tag;
    const char* labelTag;
};

/// By `LogType`.
constexpr Level Levels[] = {{LogInfoFilter::INFO, "<color=white>", "[FFFFFF]"},
                            {LogInfoFilter::WARNING, "<color=yellow>", "[FFEB04]"},
                            {LogInfoFilter::ERROR, "<color=red>", "[FF5555]"},
                            {LogInfoFilter::EXCEPTION, "<color=magenta>", "[FF66FF]"}};

// Uses the log type as an index, so the order of `Levels` has to follow LogType's values.
const Level& LevelOf(const LogLine& line) {
    return Levels[static_cast<int>(line.type)];
}

std::string RowText(const LogLine& line, bool withTrace) {
    std::string row = LevelOf(line).tag + Strings::MakeValidUtf8(line.text) + "\n";
    // The tag and the line break count too. An info text of 1200 characters makes 13 + 1200 + 1 =
    // 1214, so the first 214 go: the tag and 201 characters of text. The suffix, the trace and the
    // closing tag come on top of the limit.
    if (const std::size_t length = Strings::CountCharacters(row); length > MaxRowCharacters) {
        // Erases by the byte size of those characters, so no multi-byte character is cut in half.
        row.erase(0, Strings::FirstCharacters(row, length - MaxRowCharacters).size());
        row += "... (limit show)";
    }
    if (withTrace && !line.trace.empty()) row += "<= " + line.trace;
    return row + "</color>\n-------------------------";
}

}  // namespace

std::vector<std::string> LogRows(const std::vector<LogLine>& listLog, LogInfoFilter filter, bool withTrace) {
    std::vector<std::string> rows;
    // The size is tested before a row is added, so at 20 rows one more still fits. Lines that the
    // filter rejects do not use up the limit.
    for (auto line = listLog.rbegin(); line != listLog.rend() && rows.size() <= limitLog; ++line)
        if (filter == LogInfoFilter::VERBOSE || filter == LevelOf(*line).filter)
            rows.push_back(RowText(*line, withTrace));
    return rows;
}

// For example, "<color=red>boom\n</color>" becomes "[FF5555]boom[-]". The line break has to go
// first, since its pattern needs the closing tag still in place.
std::string ToLabelTags(std::string row) {
    for (const Level& level : Levels) row = Strings::ReplaceAll(row, level.tag, level.labelTag);
    // A line break before the closing tag would show as an empty line above the rule.
    return Strings::ReplaceAll(Strings::ReplaceAll(row, "\n</color>", "</color>"), "</color>", "[-]");
}

}  // namespace Tovrenix::Melodrift
