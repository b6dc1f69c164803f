#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tovrenix::Melodrift {

/// The player's progress in a battle, as the server is told it.
struct BattleProgress {
    enum Status { Playing = 1, Out = 2 };

    Status status;
    int score;
    /// The number of played notes that have left the screen.
    int bad;
    /// Those of them not yet reported: spawn index to tile score. It is always the same object.
    const std::map<std::string, int>& notes;
};

/// All that a play needs of the battle it is part of.
class BattleLink {
public:
    virtual ~BattleLink() = default;

    /// The room's speed level; nothing among friends or without a room.
    virtual std::optional<int> RoomSpeedLevel() const = 0;
    /// Sends the progress if it is news to the server, and answers whether it did.
    virtual bool ReportProgress(const BattleProgress& progress) = 0;
};

}  // namespace Tovrenix::Melodrift
