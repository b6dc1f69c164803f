#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace Tovrenix {
class Panel;
class Sprite;
}  // namespace Tovrenix

namespace Tovrenix::Melodrift {

struct ServerPlayerView;

/// A player's round picture in a ring, with a medal at its foot.
class PlayerPortrait : public Node {
public:
    /// For the whole card of a player who has not loaded the song yet.
    static constexpr float WaitingAlpha = 0.3f;

    PlayerPortrait();

    /// A default picture, until that of a Facebook account has arrived.
    void Show(const ServerPlayerView& player, bool isMe);
    /// The same for an account's id; empty for none.
    void Show(const std::string& facebookId, bool isMe);
    void ShowMedal(bool won);

private:
    Panel& ring;
    Sprite& avatarSprite;
    Sprite& winMedal;
    Sprite& loseMedal;
    std::string shownId;
    /// Ends when another player is shown, so that a late picture is dropped.
    Owner download;
};

}  // namespace Tovrenix::Melodrift
