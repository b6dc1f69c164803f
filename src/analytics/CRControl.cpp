/*
 * Parses the plugin's text into an event name and up to two key and value pairs, then hands them
 * to AnalyticsHelper. Text that lacks a name is dropped silently, while missing or malformed pairs
 * become empty ones and the event still goes out.
 */
#include "analytics/CRControl.h"

#include "analytics/AnalyticsHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {
namespace {

struct Pair {
    std::string key;
    std::string value;
};

// Dropping empty pieces makes doubled or trailing separators harmless, but it also means that
// positions count only the pieces with text.
std::vector<std::string> NonEmptyPieces(std::string_view text, char separator) {
    std::vector<std::string> pieces = Strings::Split(text, separator);
    std::erase(pieces, "");
    return pieces;
}

Pair PairAt(const std::vector<std::string>& pairs, std::size_t index) {
    if (index >= pairs.size()) return {};
    const std::vector<std::string> halves = NonEmptyPieces(pairs[index], '@');
    // "id@7" gives the key "id" and the value "7". "id@" has one half left and gives an empty
    // pair; anything after a second '@' is ignored.
    return halves.size() >= 2 ? Pair{halves[0], halves[1]} : Pair{};
}

}  // namespace

void CRControl::OnLogEvent(std::string_view text) {
    const std::vector<std::string> pieces = NonEmptyPieces(text, ';');
    if (pieces.empty()) return;
    const std::vector<std::string> pairs = NonEmptyPieces(pieces.size() > 1 ? pieces[1] : "", ',');
    const Pair first = PairAt(pairs, 0);
    const Pair second = first.key.empty() ? Pair{} : PairAt(pairs, 1);
    LogEvent(pieces[0], first.key, first.value, second.key, second.value);
}

void CRControl::LogEvent(const std::string& eventName, const std::string& key1, const std::string& value1,
                         const std::string& key2, const std::string& value2) {
    Log::Info("CRControl : {0} key1 = {1}, value1 = {2} - key2 = {3}, value2 = {4}", eventName, key1, value1,
              key2, value2);
    AnalyticsHelper::Instance().LogEvent(eventName, key1, value1, key2, value2);
}

void CRControl::ShowAds() {
    Log::Info("CRControl : On show ads");
}

}  // namespace Tovrenix::Melodrift
