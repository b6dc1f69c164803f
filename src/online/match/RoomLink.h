#pragma once

#include "gameplay/session/BattleLink.h"

namespace Tovrenix::Melodrift {

/// Joins a play to the front end's room.
class RoomLink : public BattleLink {
public:
    std::optional<int> RoomSpeedLevel() const override;
    bool ReportProgress(const BattleProgress& progress) override;
};

}  // namespace Tovrenix::Melodrift
