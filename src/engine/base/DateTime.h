#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tovrenix {

/// A reading of a wall clock, local or UTC: the type does not know which, so compare like with like.
struct DateTime {
    /// Since midnight of 1 January 1970 on that same wall clock.
    std::int64_t milliseconds = 0;

    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
    };

    static DateTime From(const Fields& fields);
    /// Reads what `ToText` or `ToDateText` writes.
    static std::optional<DateTime> Parse(std::string_view text);
    /// File times count 100 ns ticks since 1 January 1601.
    static DateTime FromFileTime(std::int64_t ticks);

    Fields Split() const;
    /// Whole days since 1970, for comparing and subtracting dates.
    std::int64_t Day() const;
    std::int64_t Seconds() const;
    std::int64_t ToFileTime() const;
    /// "2026-12-31 23:59:00"
    std::string ToText() const;
    /// "2026-12-31"
    std::string ToDateText() const;

    DateTime AddSeconds(double seconds) const {
        return {milliseconds + static_cast<std::int64_t>(seconds * 1000)};
    }
    double SecondsSince(DateTime earlier) const { return (milliseconds - earlier.milliseconds) / 1000.0; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace Tovrenix
