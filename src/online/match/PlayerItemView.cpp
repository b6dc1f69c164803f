/*
 * Shows one player's readiness on a card that can be filled again and again as the room changes.
 * Readiness is simply the opposite of waiting, and it sets the card's opacity and which of the
 * check mark and the spinner is seen.
 */
#include "online/match/PlayerItemView.h"

#include "kit/Medallion.h"
#include "kit/Motion.h"
#include "kit/Spinner.h"
#include "online/connection/RkNetworkManager.h"
#include "online/widgets/PlayerPortrait.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {

// The spinner starts active and the check mark inactive, so a new card reads as waiting until
// InitUI says otherwise.
PlayerItemView::PlayerItemView()
    : portrait(Add<PlayerPortrait>(Place::Left({140, 140}, {30, 0}))),
      playerName(Add<Label>(Place::Inset(214, 0, 180, 0), "", Theme::Heading.Left().Plain())),
      checkIcon(AddInactive<Medallion>(Place::Right({92, 92}, {52, 0}), "check", Theme::Mint)),
      wait(Add<Spinner>(Place::Right(Spinner::DefaultSize * 0.65f, {44, 0}))) {
    checkIcon.name = "checkIcon";
}

void PlayerItemView::InitUI(const ServerPlayerView& player) {
    const bool isMe = RkNetworkManager::Instance().IsMe(player);
    const bool isReady = !player.IsWaiting();
    alpha = isReady ? 1 : PlayerPortrait::WaitingAlpha;
    portrait.Show(player, isMe);
    // The own rating comes from the local profile, others' from the room record. A rating of 0
    // shows no medal.
    portrait.ShowMedal((isMe ? ProfileHelper::Instance().BattleRating() : player.battleRating) > 0);
    playerName.SetText(player.DisplayName());
    // This looks at the old state, so it must precede SetActive. The mark pops in on the change to
    // ready and not on later refreshes.
    if (isReady && !checkIcon.IsActiveSelf()) Motion::PopIn(checkIcon);
    checkIcon.SetActive(isReady);
    wait.SetActive(!isReady);
}

}  // namespace Tovrenix::Melodrift
