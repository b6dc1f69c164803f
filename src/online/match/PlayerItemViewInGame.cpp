/*
 * Updates a player's badge from the room record. Score, tint and opacity are set on each Refresh,
 * while the lead and death effects are compared with the badge's present state, so a stream of
 * refreshes with the same standing plays no animation or sound twice.
 */
#include "online/match/PlayerItemViewInGame.h"

#include "core/audio/AudioEffect.h"
#include "engine/text/Icon.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "online/connection/RkNetworkManager.h"
#include "online/widgets/PlayerPortrait.h"

namespace Tovrenix::Melodrift {
namespace {

// Shared by the portrait and the death cover, so that the cover sits exactly on the portrait.
constexpr Place PortraitPlace = Place::Left({84, 84}, {8, 0});

}  // namespace

PlayerItemViewInGame::PlayerItemViewInGame()
    : Panel(Theme::Deep.WithAlpha(0.85f), Round),
      portrait(Add<PlayerPortrait>(PortraitPlace)),
      lbScore(Add<Label>(Place::Inset(108, 0, 22, 0), "0", Theme::Heading)),
      die(AddInactive<Panel>(PortraitPlace, Theme::Ink.WithAlpha(0.72f), Round)) {
    outline = Theme::Amber;
    lbScore.name = "score";
    die.name = "die";
    die.Add<Icon>(Place::Fill(8), "close", Theme::Rose);
}

void PlayerItemViewInGame::Refresh(const ServerPlayerView& player, bool isLeader) {
    lbScore.SetText(Text::Number(player.score));
    lbScore.tint = player.IsOut() ? Theme::Muted : Theme::White;
    alpha = player.IsWaiting() ? PlayerPortrait::WaitingAlpha : 1;
    // Gaining the lead adds the medal, an outline of 5 and a punch; losing it removes the medal
    // and outline without a motion.
    if (isLeader != onTop) {
        onTop = isLeader;
        portrait.ShowMedal(onTop);
        outlineWidth = onTop ? 5 : 0;
        if (onTop) Motion::Punch(*this, 1.1f);
    }
    // Must run before SetActive below, which would make the cover active and so silence the sound
    // and the pop.
    if (player.IsOut() && !die.IsActiveSelf()) {
        AudioEffect::Instance().PlaySound(Clips::Die);
        Motion::PopIn(die);
    }
    die.SetActive(player.IsOut());
    portrait.Show(player, RkNetworkManager::Instance().IsMe(player));
}

}  // namespace Tovrenix::Melodrift
