/*
 * Fills a fixed row of four badges from the network manager's room. Setup and Refresh each ask for
 * the seating afresh, and seat i belongs to badge i in both. Setup alone changes which badges are
 * visible, so it has to run before Refresh has anything to show.
 */
#include "online/match/PlayerInGameController.h"

#include "core/session/Counter.h"
#include "online/Ranking.h"
#include "online/connection/RkNetworkManager.h"
#include "online/match/PlayerItemViewInGame.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::size_t Badges = 4;

// Callers index the result up to Badges, so it must hold at least four entries, with null for an
// empty seat.
std::vector<const ServerPlayerView*> PlayersInBadgeOrder() {
    const RkNetworkManager& network = RkNetworkManager::Instance();
    return SeatPlayers(network.Room, network.SID, Badges);
}

}  // namespace

PlayerInGameController::PlayerInGameController() : Table(Axis::Horizontal, 20) {
    for (std::size_t i = 0; i < Badges; ++i) {
        listItem.push_back(
            &AddInactive<PlayerItemViewInGame>(Place::Left(PlayerItemViewInGame::DefaultSize)));
        listItem.back()->name = "badge" + std::to_string(i);
    }
}

void PlayerInGameController::Setup() {
    const std::vector<const ServerPlayerView*> players = PlayersInBadgeOrder();
    for (std::size_t i = 0; i < Badges; ++i) listItem[i]->SetActive(players[i] != nullptr);
    Counter::Clear();
}

void PlayerInGameController::Refresh() {
    const std::vector<const ServerPlayerView*> players = PlayersInBadgeOrder();
    // A tie goes to the earlier badge.
    const ServerPlayerView* leader = nullptr;
    // With scores 50, none, 80 and 80 the third badge leads, since the fourth is not greater. At
    // the start, with equal scores, the first occupied badge leads.
    for (const ServerPlayerView* player : players)
        if (player && (!leader || player->score > leader->score)) leader = player;
    for (std::size_t i = 0; i < Badges; ++i)
        if (players[i]) listItem[i]->Refresh(*players[i], players[i] == leader);
}

}  // namespace Tovrenix::Melodrift
