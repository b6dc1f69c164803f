/*
 * Converts between a count of milliseconds, calendar fields, text and file times. The calendar
 * work is left to the C library's UTC functions, so no time zone or daylight saving shifts a
 * reading. Both text forms are built from `Split`, and `Parse` relies on them to check its input.
 */
#include "engine/base/DateTime.h"

#include <cstdio>
#include <ctime>

#include <fmt/core.h>

namespace Tovrenix {
namespace {

constexpr std::int64_t MillisecondsFrom1601To1970 = 11'644'473'600'000;
constexpr std::int64_t TicksPerMillisecond = 10'000;

// Rounds down where plain division rounds towards zero, so -1 ms belongs to second -1 and day -1,
// not to 0. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0);
}

}  // namespace

DateTime DateTime::From(const Fields& fields) {
    std::tm parts{.tm_sec = fields.second,
                  .tm_min = fields.minute,
                  .tm_hour = fields.hour,
                  .tm_mday = fields.day,
                  .tm_mon = fields.month - 1,
                  .tm_year = fields.year - 1900};
    // `timegm` carries fields that are out of range: 31 February 2026 becomes 3 March.
    return {timegm(&parts) * 1000};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Fields fields;
    // A date alone fills three fields and leaves the time at midnight.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &fields.year, &fields.month,
                &fields.day, &fields.hour, &fields.minute, &fields.second);
    // Writing it back rejects partial texts and dates such as 31 February.
    const DateTime parsed = From(fields);
    if (text != parsed.ToText() && text != parsed.ToDateText()) return std::nullopt;
    return parsed;
}

DateTime DateTime::FromFileTime(std::int64_t ticks) {
    // Ticks below a millisecond are dropped, so a round trip through `ToFileTime` may lose up to
    // 9999 of them.
    return {ticks / TicksPerMillisecond - MillisecondsFrom1601To1970};
}

DateTime::Fields DateTime::Split() const {
    const std::time_t seconds = Seconds();
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::int64_t DateTime::Day() const {
    return FloorDivide(milliseconds, 86'400'000);
}

std::int64_t DateTime::Seconds() const {
    return FloorDivide(milliseconds, 1000);
}

std::int64_t DateTime::ToFileTime() const {
    return (milliseconds + MillisecondsFrom1601To1970) * TicksPerMillisecond;
}

std::string DateTime::ToText() const {
    const Fields fields = Split();
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateText(), fields.hour, fields.minute, fields.second);
}

std::string DateTime::ToDateText() const {
    const Fields fields = Split();
    return fmt::format("{:04}-{:02}-{:02}", fields.year, fields.month, fields.day);
}

}  // namespace Tovrenix
