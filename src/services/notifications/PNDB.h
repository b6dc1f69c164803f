#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix::Melodrift {

/// A first-generation notification. Times are seconds since 1970.
struct PN {
    static constexpr int FULL_LIFE_PN_ID = 1;
    static constexpr int FREE_SONG_PN_ID = 2;
    static constexpr int DISCOUNT_SONG_PN_ID = 3;
    static constexpr int OFFLINE_PN_ID = 4;

    int id = 0;
    int targetTimeSSE = 0;
    int scheduleTimeSSE = 0;
    /// How often it has been shown.
    int count = 0;
    bool scheduled = false;

    /// How often it has come due since it was scheduled.
    int TimesShown(int now) const;
};

enum class ScheduleType : int { NONE = 0, FREE_PREMIUM_SONG = 1, DISCOUNT_PREMIUM_SONG = 2 };

/// The book-keeping of those notifications; see docs/formats/service-files.md.
struct PNDB {
    ScheduleType scheduleType = ScheduleType::NONE;
    int dailyScheduleHour = 0;
    std::vector<PN> pns;
    int timeCreatedSSE = 0;
    bool freePnClicked = false;
    bool offlineOnScheduled = false;

    static PNDB Create(int now);

    std::string Serialize() const;
    /// Nothing for bytes that are damaged or hold no list.
    static std::optional<PNDB> Deserialize(std::string_view bytes);
};

}  // namespace Tovrenix::Melodrift
