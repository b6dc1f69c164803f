/*
 * Names the parts of the battle tab that change or take clicks, so that the controller need not
 * search the tree. Being references, they must all be bound when Build() returns.
 */
#pragma once

#include "engine/widgets/ProgressBar.h"
#include "kit/PillButton.h"

namespace Tovrenix::Melodrift {

class PlayerPortrait;

/// The parts of the battle tab that its controller works with.
struct BattleHomeLayout {
    PlayerPortrait& avatar;
    Label& playerName;
    Label& winsText;
    Button& leaderboardButton;
    Button& achievementsButton;
    Button& settingButton;

    Node& emblem;
    Button& battleButton;
    Button& friendBattleButton;
    // The stake is shown on both battle cards, and both labels get the same text.
    std::vector<Label*> betTexts;

    Label& dailyRewardText;
    Label& dailyProgressText;
    ProgressBar& progress;
    PillButton& claimButton;
    Button& testVideoButton;

    Node& facebookBox;
    // Lies inside facebookBox, yet is also hidden alone during a login.
    Button& facebookLoginBox;
    Button& friendsRankingBox;
    Label& globalRankText;
    Node& waitingAnimation;

    static BattleHomeLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
