#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "kit/Card.h"
#include "online/messages/RoomServerData.h"

namespace Tovrenix::Melodrift {

class PlayerPortrait;
class Statistic;

/// One place of a battle's ranking.
class ResultOnlineItemView : public Card {
public:
    static constexpr float Height = 190;

    /// `place` counts from 0.
    explicit ResultOnlineItemView(int place);

    /// Draws the row anew for another player or score, and answers whether it did.
    bool RefreshItem(const ServerPlayerView& record, bool isMe, bool lost);
    /// Each shows how the player's diamonds and wins have changed.
    void ShowWin(int reward);
    void ShowLoss(int stake);
    void playRubyFX();

private:
    void ShowRubyChange(const std::string& text, Color color);

    const bool onTop;
    Node& dieBG;
    PlayerPortrait& portrait;
    Label& lbName;
    Label& lbScore;
    Node& figures;
    Statistic& rubies;
    Label& rubiesChangedText;
    Statistic& wins;
    Label& winsChangedText;
    std::optional<ServerPlayerView> player;
};

}  // namespace Tovrenix::Melodrift
