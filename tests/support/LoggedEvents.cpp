/*
 * Reads back the analytics journal from the game's data folder and turns the records of one sink
 * into flat text lines that tests can compare or count.
 */
#include "support/LoggedEvents.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "platform/Json.h"
#include "platform/analytics/AnalyticsJournal.h"

namespace Tovrenix::Melodrift {

std::vector<std::string> LoggedEvents(Sandbox& game, std::string_view sink) {
    game.Use();
    // Events still held in memory must reach the file before it is read.
    AnalyticsJournal::Instance().Flush();
    std::vector<std::string> events;
    const std::string journal = Files::Read(game.dataFolder / AnalyticsJournal::FileName).value_or("");
    for (const std::string& line : Strings::Split(journal, '\n')) {
        const Json record = Json::Parse(line).value_or(Json());
        if (record["sink"].AsString() != sink) continue;
        std::string& event = events.emplace_back(record["name"].AsString());
        for (const auto& [key, value] : record["params"].Members())
            event += " " + key + "=" + value.AsString(value.Dump());
    }
    return events;
}

int CountEvents(Sandbox& game, std::string_view beginning, std::string_view sink) {
    int count = 0;
    // Each match adds 1. The test is on the bare beginning, so "Open level=1" also counts "Open
    // level=10".
    for (const std::string& event : LoggedEvents(game, sink)) count += event.starts_with(beginning);
    return count;
}

}  // namespace Tovrenix::Melodrift
