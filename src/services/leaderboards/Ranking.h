#pragma once

#include <algorithm>

#include "engine/Application.h"
#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

/// A run of rows of a leaderboard, highest first, and the player's place in it. A `Record` has a `value` and
/// knows whether it `IsMe`.
template <class Record>
struct Ranking {
    /// Local time. Nothing for a board that no backend answer went into, so that it never counts as fresh.
    std::optional<DateTime> lastSyncTime;
    std::vector<Record> records;
    /// The rank of the first row.
    int rank = 1;
    int myIndex = 0;
    int myRank = 1;
    /// Before the last sort or replacement.
    int myOldRank = 1;

    bool Populated() const { return records.size() > 1; }
    int MyRankUp() const { return myOldRank - myRank; }
    void ResetRankUp() { myOldRank = myRank; }
    /// Null when there is none.
    const Record* RecordBelowMe() const {
        return myIndex >= 0 && myIndex < std::ssize(records) - 1 ? &records[myIndex + 1] : nullptr;
    }
    Record* MyRecord() {
        const auto mine = std::ranges::find_if(records, &Record::IsMe);
        return mine == records.end() ? nullptr : &*mine;
    }

    void Sort() {
        myOldRank = myRank;
        std::ranges::stable_sort(records, [](const Record& a, const Record& b) { return a.value > b.value; });
        if (const Record* mine = MyRecord()) {
            myIndex = static_cast<int>(mine - records.data());
            myRank = myIndex + rank;
        }
    }

    /// Whether the backend may be asked again: the rows are stale, or the player would now top them.
    bool CanSyncNow(int myValue, int intervalMinutes) const {
        if (!records.empty() && !records.front().IsMe() && myValue > records.front().value) return true;
        return !lastSyncTime || App().clock.LocalNow().SecondsSince(*lastSyncTime) > intervalMinutes * 60.0;
    }

    void MapFields(JsonFields& map) {
        std::optional<std::string> time;
        if (lastSyncTime) time = lastSyncTime->ToText();
        std::vector<std::optional<Record>> rows(records.begin(), records.end());
        map("lastSyncTime", time)("records", rows)("rank", rank)("myIndex", myIndex);
        map("myRank", myRank)("myOldRank", myOldRank);
        if (!map.IsReading()) return;

        lastSyncTime = DateTime::Parse(time.value_or(""));
        records.clear();
        for (std::optional<Record>& row : rows)
            if (row) records.push_back(std::move(*row));
        // Ranks are added and subtracted, so one from outside must leave room for that.
        constexpr int LowestRank = 1'000'000'000;
        for (int* place : {&rank, &myRank, &myOldRank}) *place = std::clamp(*place, 1, LowestRank);
    }
};

}  // namespace Tovrenix::Melodrift
