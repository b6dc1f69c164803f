#pragma once

namespace Tovrenix::Melodrift {

struct GameConfigModel;

/// The share of a level that a place earns, counted from 0.
float BattleExperience(int place, const GameConfigModel& config);

/// Books one battle in the profile and saves it. Each entry is made at most once, however often it is asked
/// for.
class BattleSettlement {
public:
    void OnMeWon(int reward);
    void OnMeLost();
    /// True when that gained a level.
    bool AddExp(int place);

private:
    bool imWon = false;
    bool imLost = false;
    bool expAdded = false;
};

}  // namespace Tovrenix::Melodrift
