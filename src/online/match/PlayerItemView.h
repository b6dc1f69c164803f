#pragma once

#include "engine/text/Label.h"
#include "kit/Card.h"

namespace Tovrenix::Melodrift {

class PlayerPortrait;
struct ServerPlayerView;

/// A player's card on the waiting panel.
class PlayerItemView : public Card {
public:
    static constexpr float Height = 190;

    PlayerItemView();
    void InitUI(const ServerPlayerView& player);

private:
    PlayerPortrait& portrait;
    Label& playerName;
    Node& checkIcon;
    Node& wait;
};

}  // namespace Tovrenix::Melodrift
