/*
 * Shows the players of the room while the battle waits to start, and signals when the wait has
 * lasted too long. Each showing restarts the clock and redraws the cards; after that,
 * RefreshSyncUI redraws them whenever the controller adopts a new room state. OnUpdate turns the
 * record and counts the time.
 */
#include "online/match/WaittingPanelControll.h"

#include "core/data/GameManager.h"
#include "kit/Kit.h"
#include "kit/Motion.h"
#include "online/connection/RkNetworkManager.h"
#include "online/match/PlayerItemView.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int Cards = 4;
constexpr float RecordTurnSpeed = 1.4f;

}  // namespace

WaittingPanelControll::WaittingPanelControll() {
    name = "waitingRoom";
    auto& page = Add(Place::Centre({Theme::ContentWidth, 1680}));
    page.Add<Sprite>(Place::Top({860, 860}, {0, -240}), "glow", Theme::Rose.WithAlpha(0.35f));
    record = &page.Add<Sprite>(Place::Top({380, 380}), "menu/record");
    page.Add<Label>(Place::TopBand(70, 420), Text::Key("battle_get_ready"),
                    Theme::Heading.Colored(Theme::Amber));
    songTitle = &page.Add<Label>(Place::TopBand(100, 490), "", Theme::Title.Plain());

    auto& cards = page.Add<Table>(Place::TopBand(0, 660), Axis::Vertical, Theme::Gap);
    // The cards are made once, hidden, and reused for each room state. A fifth player would have
    // no card.
    for (int card = 0; card < Cards; ++card)
        listPlayerOnline.push_back(
            &cards.AddInactive<PlayerItemView>(Place::TopBand(PlayerItemView::Height)));
    page.Add<Label>(Place::BottomBand(120), Text::Key("battle_waiting"),
                    Theme::Body.Colored(Theme::Muted).Wrapped());
}

// Clearing both the time and the flag lets the time-out fire again on a later showing.
void WaittingPanelControll::OnEnable() {
    time = 0;
    timeOutValue = GameConfigs().battleWaitTime;
    disconnected = false;
    // Without a session song the title keeps the text it had.
    if (const SongPtr& song = GameManager::Instance().SessionData().song) songTitle->SetText(song->name);
    Motion::SlideIn(*this);
    RefreshSyncUI();
}

void WaittingPanelControll::RefreshSyncUI() {
    const RoomServerData& room = RkNetworkManager::Instance().Room;
    // With no room the cards stay as they were.
    if (!room.Exists()) return;
    for (int card = 0; card < Cards; ++card) {
        // With three players, cards 0 to 2 are shown and filled and card 3 is hidden. The count is
        // tested before the list is indexed.
        listPlayerOnline[card]->SetActive(card < room.PlayerCount());
        if (card < room.PlayerCount()) listPlayerOnline[card]->InitUI(room.list_player_view[card]);
    }
}

void WaittingPanelControll::OnUpdate() {
    record->rotation += RecordTurnSpeed * App().clock.DeltaTime();
    // A configured wait of 0 or less turns the time-out off. The record above keeps turning in
    // that case, and also after the time-out.
    if (timeOutValue <= 0 || disconnected) return;
    time += App().clock.DeltaTime();
    // With a limit of 30 seconds, a time of exactly 30 does not fire but the next frame does. The
    // flag is set before the signal goes out, so later frames return early.
    disconnected = time > timeOutValue;
    if (disconnected) onTimeOut.Emit();
}

}  // namespace Tovrenix::Melodrift
