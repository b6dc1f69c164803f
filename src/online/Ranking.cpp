/*
 * Ranks the players of a room, seats them with the own player first, and words a record of wins.
 */
#include "online/Ranking.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {

int ComparePlayerWithScore::Compare(const ServerPlayerView& a, const ServerPlayerView& b) {
    if (a.score != b.score) return a.score > b.score ? -1 : 1;
    if (a.perfect != b.perfect) return a.perfect > b.perfect ? -1 : 1;
    // As in a dictionary, but the same in every locale: all players must see the same winner.
    const int byLetters = Strings::ToLower(b.user_name).compare(Strings::ToLower(a.user_name));
    // Names that differ only in case go in ascending byte order, so "ANNA" comes before "Anna".
    // Zero is left for identical names, which the stable sort keeps in the room's order.
    return byLetters != 0 ? byLetters : a.user_name.compare(b.user_name);
}

void ComparePlayerWithScore::Sort(RoomServerData& room) {
    std::ranges::stable_sort(room.list_player_view,
                             [](const auto& a, const auto& b) { return Compare(a, b) < 0; });
}

std::vector<const ServerPlayerView*> SeatPlayers(const RoomServerData& room, const std::string& ownSid,
                                                 std::size_t seats) {
    std::vector<const ServerPlayerView*> seated{nullptr};
    for (const ServerPlayerView& player : room.list_player_view) {
        if (player.sid == ownSid)
            seated.front() = &player;
        else
            seated.push_back(&player);
    }
    // Pads with null or cuts off: with four seats, two players leave two nulls, and a fifth player
    // is dropped.
    seated.resize(seats);
    return seated;
}

std::string makeWinsText(std::int64_t wins, std::int64_t loses) {
    // Without battles the division below would be by zero.
    if (wins + loses <= 0) return "0 (0%)";
    // Integer division drops the fraction: 2 wins and 1 loss show 66%.
    return fmt::format("{} ({}%)", wins, wins * 100 / (wins + loses));
}

}  // namespace Tovrenix::Melodrift
