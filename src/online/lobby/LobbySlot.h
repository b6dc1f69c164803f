#pragma once

#include <optional>

#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

class ChatBubble;
class PlayerPortrait;
struct ServerPlayerView;

/// One seat of a lobby: a player's card, or a free place.
class LobbySlot : public Node {
public:
    static constexpr float Height = 470;

    LobbySlot();

    virtual void OnPlayerJoined(const ServerPlayerView& player, bool isMaster);
    void ShowChat(const std::string& content);
    /// The `sid` of the player shown.
    const std::optional<std::string>& M_idPlayer() const { return m_idPlayer; }

protected:
    void ShowFree(bool waiting);

    Node& panelWaiting;
    Node& panelJoined;

private:
    Node& emptySeat;
    Node& waitingAnimation;
    PlayerPortrait& portrait;
    Node& masterIcon;
    Label& lbName;
    Label* rubyText;
    Label* winText;
    ChatBubble& bubble;
    std::optional<std::string> m_idPlayer;
};

}  // namespace Tovrenix::Melodrift
