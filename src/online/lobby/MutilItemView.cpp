/*
 * Adds a count-down to a free seat. The seat keeps no time of its own: each frame it asks the
 * lobby for the seconds left and redraws only when the number changes.
 */
#include "online/lobby/MutilItemView.h"

#include "engine/draw/Panel.h"
#include "engine/text/Icon.h"
#include "kit/Motion.h"
#include "kit/Theme.h"
#include "online/lobby/MultiPlayerJoinRoomHandler.h"

namespace Tovrenix::Melodrift {

MutilItemView::MutilItemView()
    : timer(panelWaiting.AddInactive<Panel>(Place::Bottom({190, 76}, {0, 48}), Theme::Rose, Panel::Round)),
      timeText(timer.Add<Label>(Place::Inset(78, 0, 24, 0), "", Theme::Heading)) {
    timeText.name = "timeText";
    timer.Add<Icon>(Place::Left({50, 50}, {26, 0}), "timer");
}

void MutilItemView::OnNoPlayerJoined(const MultiPlayerJoinRoomHandler* source, bool waiting) {
    lobby = source;
    ShowFree(waiting);
    // The timer is active only with a lobby set, which is what lets OnUpdate use the pointer
    // unchecked.
    timer.SetActive(waiting && lobby);
}

void MutilItemView::OnUpdate() {
    // The timer test must come first, as `lobby` may be null without it. The initial -1 is never a
    // remaining time, so the first number is always drawn.
    if (!timer.IsActive() || lobby->getRemainingTime() == lastShownTime) return;
    lastShownTime = lobby->getRemainingTime();
    timeText.SetText(Text::Number(lastShownTime));
    Motion::Punch(timer, 1.12f);
}

}  // namespace Tovrenix::Melodrift
