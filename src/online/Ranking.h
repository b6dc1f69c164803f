#pragma once

#include "online/messages/RoomServerData.h"

namespace Tovrenix::Melodrift {

/// The ranking order: by score, then by perfect taps, then by name descending.
struct ComparePlayerWithScore {
    /// Negative puts `a` first.
    static int Compare(const ServerPlayerView& a, const ServerPlayerView& b);
    static void Sort(RoomServerData& room);
};

/// Who sits in each of so many seats: the own player, or null, in the first, then the others in the room's
/// order for as long as there are seats.
std::vector<const ServerPlayerView*> SeatPlayers(const RoomServerData& room, const std::string& ownSid,
                                                 std::size_t seats);

/// "3 (75%)"
std::string makeWinsText(std::int64_t wins, std::int64_t loses);

}  // namespace Tovrenix::Melodrift
