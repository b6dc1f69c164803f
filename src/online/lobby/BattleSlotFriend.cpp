/*
 * Adds two things to the common seat: an invite button on the free card and a "playing" mark on
 * the player's card. The base class switches between the cards, so each method calls it first and
 * then sets only its own extra.
 */
#include "online/lobby/BattleSlotFriend.h"

#include "core/data/GameManager.h"
#include "kit/PillButton.h"
#include "kit/Theme.h"
#include "online/connection/RkNetworkManager.h"

namespace Tovrenix::Melodrift {

BattleSlotFriend::BattleSlotFriend()
    : inviteButton(panelWaiting.AddInactive<PillButton>(Place::BottomBand(Theme::SmallButtonHeight, 28, 48),
                                                        "invite", PillButton::Kind::Secondary,
                                                        Text::Key("battle_invite"), "person_add")),
      playingIndicator(
          panelJoined.AddInactive<Panel>(Place::Top({230, 56}, {0, 135}), Theme::Rose, Panel::Round)) {
    playingIndicator.name = "playingIndicator";
    playingIndicator.Add<Label>(Place::Inset(20, 0, 20, 0), Text::Key("battle_playing"),
                                Theme::Caption.Colored(Theme::White));
}

void BattleSlotFriend::OnPlayerJoined(const ServerPlayerView& player, bool isMaster) {
    LobbySlot::OnPlayerJoined(player, isMaster);
    // A player can hold a seat without waiting in it; the mark tells the others why the match
    // cannot start yet.
    playingIndicator.SetActive(!player.IsWaiting());
}

void BattleSlotFriend::OnNoPlayerJoined() {
    ShowFree(false);
    const RkNetworkManager& network = RkNetworkManager::Instance();
    // Either the configuration lets everyone invite, or the own session id must be that of the
    // room's owner.
    const bool mayInvite = GameConfigs().allowEveryoneToInvite || network.Room.owner_room_id == network.SID;
    // Until a room exists there is nothing to invite anyone to, so the button stays hidden
    // whatever the configuration says.
    inviteButton.SetActive(network.Room.Exists() && mayInvite);
}

}  // namespace Tovrenix::Melodrift
