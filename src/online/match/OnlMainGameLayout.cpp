/*
 * Builds the match screen's node tree under a given root and returns references into it. The play
 * field, badges, countdown and speed notice hang under one game node, so one switch shows or hides
 * them together. Of the root's direct children only the loader starts active; the controller
 * brings in the others as the battle moves on.
 */
#include "online/match/OnlMainGameLayout.h"

#include "gameplay/scene/LevelLoader.h"
#include "gameplay/session/Gameplay.h"
#include "kit/Kit.h"
#include "online/match/CountDownController.h"
#include "online/match/PlayerInGameController.h"
#include "online/match/PlayerItemViewInGame.h"
#include "online/match/WaittingPanelControll.h"
#include "online/result/ResultOnlineController.h"

namespace Tovrenix::Melodrift {

OnlMainGameLayout OnlMainGameLayout::Build(Node& root) {
    auto& game = root.AddInactive(Place::Fill());
    auto& gameplay = game.Add<Gameplay>(Place::Fill());
    auto& badges = game.Add<PlayerInGameController>(
        Place::Top({0, PlayerItemViewInGame::DefaultSize.y}, {0, Theme::Gap}));
    // Inactive in its own right, like the speed notice: showing the game node does not show either
    // until the controller asks.
    auto& countdown = game.AddInactive<CountDownController>(Place::Fill());
    auto& speedInfo = game.AddInactive<Panel>(Place::Centre({640, 100}, {0, 180}), Theme::Deep, Panel::Round);
    speedInfo.Add<Icon>(Place::Left({60, 60}, {32, 0}), "speed", Theme::Amber);
    auto& speedText = speedInfo.Add<Label>(Place::Inset(108, 0, 40, 0), "", Theme::Heading);

    // The loader is given the play field, which therefore has to be built before it.
    auto& levelLoader = root.Add<LevelLoader>(Place::Fill(), gameplay);
    auto& waitingRoom = root.AddInactive<WaittingPanelControll>(Place::Fill());
    auto& result = root.AddInactive<ResultOnlineController>(Place::Fill());

    auto& winnerPanel = root.AddInactive<Backdrop>(Place::Fill());
    winnerPanel.touchable = true;
    winnerPanel.name = "winnerPanel";
    auto& rays = winnerPanel.Add<Sprite>(Place::Centre({1300, 1300}, {0, -170}), "menu/rays",
                                         Theme::Amber.WithAlpha(0.5f));
    auto& trophy = winnerPanel.Add<Sprite>(Place::Centre({520, 520}, {0, -170}), "battle/trophy");
    winnerPanel.Add<Label>(Place::Centre({Theme::ContentWidth, 200}, {0, 260}), Text::Key("battle_winner"),
                           Theme::Display.With(&TextStyle::size, 140.f));

    // The values are matched to the struct's fields by position. Several fields are plain Node
    // references, so swapping two of them, such as trophy and rays, would still compile and
    // animate the wrong node.
    return {game,        gameplay,    badges, countdown,   speedInfo, speedText,
            levelLoader, waitingRoom, result, winnerPanel, trophy,    rays};
}

}  // namespace Tovrenix::Melodrift
