#pragma once

#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

class CountDownController;
class Gameplay;
class LevelLoader;
class PlayerInGameController;
class ResultOnlineController;
class WaittingPanelControll;

/// The parts of the match screen that its controller works with.
struct OnlMainGameLayout {
    /// Holds the next four, to be shown and hidden as one.
    Node& game;
    Gameplay& gameplay;
    PlayerInGameController& inGamePlayerControll;
    CountDownController& countdown;
    Node& speedInfo;
    Label& speedText;
    LevelLoader& levelLoader;
    WaittingPanelControll& waitingRoom;
    ResultOnlineController& result;
    Node& winnerPanel;
    Node& trophy;
    Node& rays;

    static OnlMainGameLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
