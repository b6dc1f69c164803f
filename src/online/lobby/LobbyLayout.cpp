/*
 * Builds the node tree common to the lobbies and returns references to the parts that change
 * later. The tree hangs under `root`, so the references are good only as long as those nodes live.
 * Labels for the stake start empty, and the banner and the seat grid start without children, for
 * the caller to fill.
 */
#include "online/lobby/LobbyLayout.h"

#include "kit/Kit.h"
#include "online/lobby/ChatController.h"
#include "online/lobby/LobbySlot.h"

namespace Tovrenix::Melodrift {

LobbyLayout LobbyLayout::Build(Node& root, const Text& title, std::string_view artName) {
    using Kind = PillButton::Kind;
    auto& page = root.Add(Place::Centre({Theme::ContentWidth, 1824}));

    auto& header = page.Add(Place::TopBand(300));
    header.Add<Sprite>(Place::Left({620, 620}, {-140, 0}), "glow", Theme::Rose.WithAlpha(0.3f));
    header.Add<Sprite>(Place::Left({340, 280}), artName);
    // Starts at 370 to clear the 340 wide picture on the left.
    auto& words = header.Add(Place::Inset(370, 0, 0, 0));
    words.Add<Label>(Place::TopBand(96, 16), title, Theme::Title.Left());
    auto& stakeText = words.Add<Label>(Place::TopBand(88, 108), "", Theme::Caption.Left().Wrapped());
    auto& stake = words.Add<Panel>(Place::TopLeft({200, 80}, {0, 204}), Theme::Well, Panel::Round);
    stake.Add<Sprite>(Place::Left({54, 54}, {26, 0}), "diamond");
    auto& stakeNumber = stake.Add<Label>(Place::Inset(86, 0, 22, 0), "", Theme::Heading);

    auto& banner = page.Add<Panel>(Place::TopBand(146, 336), Theme::Well, Panel::Round);
    // Four seats in two columns make two rows of 470, so the grid takes 940 plus its gap, starting
    // 32 below the banner, which ends at 336 + 146 = 482.
    auto& seats = page.Add<Grid>(Place::TopBand(0, 514), 2, LobbySlot::Height, Theme::Gap);

    auto& chat = page.AddInactive<ChatController>(Place::BottomBand(Theme::SmallButtonHeight, 190));

    auto& actions = page.Add(Place::BottomBand(Theme::ButtonHeight));
    auto& exit = actions.AddInactive<PillButton>(Place::Left({340, Theme::ButtonHeight}), "exit",
                                                 Kind::Secondary, Text::Key("exit_online"), "close");
    auto& play = actions.AddInactive<PillButton>(Place::Right({620, Theme::ButtonHeight}), "play",
                                                 Kind::Primary, Text::Key("play"), "play_arrow");
    // The only action visible at first: the pair of exit and play, like the chat, starts inactive.
    auto& exitMiddle = actions.Add<PillButton>(Place::Centre({440, Theme::ButtonHeight}), "exitMiddle",
                                               Kind::Secondary, Text::Key("exit_online"), "close");

    // The order must follow the fields of LobbyLayout, not the order of building. `play` comes
    // before `exit`, and as both are buttons, a swap would still compile.
    return {stakeText, stakeNumber, banner, seats, chat, play, exit, exitMiddle};
}

}  // namespace Tovrenix::Melodrift
