/*
 * Shows one seat as either of two stacked cards, free or joined, with a name label and a chat
 * bubble shared by both. OnPlayerJoined and ShowFree are the two switches, and each sets
 * everything the other changed. The stored player id tells a new arrival from a mere update of the
 * same player, and is empty while the seat is free.
 */
#include "online/lobby/LobbySlot.h"

#include "engine/base/Log.h"
#include "kit/Kit.h"
#include "kit/Motion.h"
#include "online/Ranking.h"
#include "online/connection/RkNetworkManager.h"
#include "online/lobby/ChatBubble.h"
#include "online/widgets/PlayerPortrait.h"
#include "online/widgets/Statistic.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr Place SeatPlace = Place::Top({210, 210}, {0, 58});
constexpr Place NamePlace = Place::TopBand(64, 284, Theme::Gap);
/// A free seat sits higher, to leave room for the count-down or the invite button.
constexpr Place FreeSeatPlace = Place::Top({180, 180}, {0, 48});
// Both layouts leave 16 between picture and name: 58 + 210 = 268 against 284 when taken, 48 + 180
// = 228 against 244 here.
constexpr Place FreeNamePlace = Place::TopBand(64, 244, Theme::Gap);

// A function, so that the card is complete within the constructor's initialiser list, where later
// members are already added to it.
Card& AddFreeCard(Node& slot) {
    auto& card = slot.Add<Card>(Place::Fill(), Theme::Well.WithAlpha(0.25f));
    card.outline = Theme::Glass;
    card.outlineWidth = 4;
    return card;
}

}  // namespace

LobbySlot::LobbySlot()
    : panelWaiting(AddFreeCard(*this)),
      panelJoined(AddInactive<Card>(Place::Fill())),
      emptySeat(panelWaiting.Add<Panel>(FreeSeatPlace, Theme::Glass, Panel::Round)),
      waitingAnimation(panelWaiting.AddInactive<Spinner>(Place::Top(Spinner::DefaultSize, {0, 83}))),
      portrait(panelJoined.Add<PlayerPortrait>(SeatPlace)),
      masterIcon(panelJoined.Add<Sprite>(Place::Top({88, 88}, {-84, 22}), "crown")),
      lbName(Add<Label>(NamePlace, "", Theme::Heading)),
      bubble(AddInactive<ChatBubble>(Place::TopRight({ChatBubble::Height, ChatBubble::Height}, {14, 10}))) {
    emptySeat.Add<Icon>(Place::Centre({110, 110}), "person_outline", Theme::Muted.WithAlpha(0.6f));
    masterIcon.name = "masterIcon";
    masterIcon.rotation = -0.5f;

    auto& pill = panelJoined.Add<Panel>(Place::BottomBand(76, 28, 24), Theme::Well, Panel::Round);
    auto& figures = pill.Add<Table>(Place::Centre({0, Statistic::Height}), Axis::Horizontal, 26);
    rubyText = &figures.Add<Statistic>(Place::Left({0, Statistic::Height}), "diamond", 100).label;
    winText = &figures.Add<Statistic>(Place::Left({0, Statistic::Height}), "battle/trophy", 170).label;
    // Comes last because it touches the label, both cards and the bubble, which must exist by
    // then.
    ShowFree(false);
}

void LobbySlot::OnPlayerJoined(const ServerPlayerView& player, bool isMaster) {
    Log::Info("{}", player.DisplayName());
    // These two checks need the old id, so they come before it is overwritten. An update for the
    // same player keeps the bubble and does not animate; a different player in a taken seat loses
    // the bubble only; a free seat also pops the portrait in.
    if (m_idPlayer != player.sid) bubble.SetActive(false);
    if (!m_idPlayer) Motion::PopIn(portrait);
    m_idPlayer = player.sid;
    panelWaiting.SetActive(false);
    panelJoined.SetActive(true);

    // A view without an id counts as the own player.
    const bool isMe = player.sid.empty() || RkNetworkManager::Instance().IsMe(player);
    // ShowFree moves and recolours this same label, so both place and style are set again.
    lbName.place = NamePlace;
    lbName.SetStyle(Theme::Heading.Plain());
    // Only the own player's guest name is replaced by a translated text; other guests keep their
    // display name.
    lbName.SetText(isMe && player.IsGuest() ? Text::Key("225") : player.DisplayName());
    portrait.Show(player, isMe);
    portrait.ShowMedal(player.battleRating > 0);
    rubyText->SetText(Text::Number(player.numberDiamond));
    winText->SetText(makeWinsText(player.wins, player.loses));
    masterIcon.SetActive(isMaster);
}

void LobbySlot::ShowFree(bool waiting) {
    // Forgetting the id makes the next arrival count as new, even if the same player returns.
    m_idPlayer.reset();
    lbName.place = FreeNamePlace;
    lbName.SetStyle(Theme::Body.Colored(Theme::Muted));
    lbName.SetText(Text::Key("197"));
    panelWaiting.SetActive(true);
    panelJoined.SetActive(false);
    // The empty seat and the spinner take turns: exactly one of them is active.
    emptySeat.SetActive(!waiting);
    waitingAnimation.SetActive(waiting);
    bubble.SetActive(false);
}

void LobbySlot::ShowChat(const std::string& content) {
    bubble.Show(content);
}

}  // namespace Tovrenix::Melodrift
