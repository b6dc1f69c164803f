#pragma once

#include <optional>
#include <set>

#include "online/messages/RoomServerData.h"
#include "online/result/BattleSettlement.h"
#include "online/result/ResultOnlineLayout.h"

namespace Tovrenix::Melodrift {

/// A battle's ranking, live while others still play and final after the finish. It settles the battle.
class ResultOnlineController : public Node {
public:
    ResultOnlineController();

    /// Shows the panel. Only the first call counts the battle.
    void Setup();
    void RefreshUI();
    /// The ranked room of the finish push, which a disconnect cannot take away as it does the front end's.
    void KeepFinalRoom(RoomServerData room, std::string ownSid);
    /// Shows the kept room and settles by it.
    void OnFinish();
    /// For a player who leaves: settles by the kept room, or else, once the panel has shown, as a loss.
    void Conclude();

    /// The connection is about to be closed on purpose.
    Signal<> onClosingSocket;

private:
    struct FinalRoom {
        RoomServerData room;
        std::string ownSid;
    };

    RoomServerData& Room();
    bool IsMe(const ServerPlayerView& player) const;
    /// The own player's, from 0; -1 when not listed.
    int OwnPlace();
    void CountBattle();
    void Settle();
    void Show(const Text& status);
    void ShowChanges(int place);

    void CloseResult();
    void ContinueOnline();
    void CloseSocket();

    const ResultOnlineLayout ui = ResultOnlineLayout::Build(*this);
    BattleSettlement settlement;
    std::optional<FinalRoom> finalRoom;
    /// The players whose diamond change is still to be animated.
    std::set<std::string> animationsDue;
    /// At the first set-up.
    std::optional<int> nPlayers;
    bool finished = false;
};

}  // namespace Tovrenix::Melodrift
