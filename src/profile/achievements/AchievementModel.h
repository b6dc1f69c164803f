#pragma once

#include <string>
#include <vector>

namespace Tovrenix::Melodrift {

/// A named counter.
struct PropertyModel {
    std::string ID;
    int initValue = 0;
    int currentValue = 0;
    std::string tag;
};

/// One condition on a counter.
struct OperatorModel {
    std::string propertyID;
    /// ">", "<", or "=", which means at least.
    std::string expressionString;
    int targetValue = 0;

    /// "songFinish>9"
    std::string ID() const { return propertyID + expressionString + std::to_string(targetValue); }
};

struct AchievementRewardModel {
    std::string type;
    int value = 0;
};

struct AchievementModel {
    std::string ID;
    std::vector<OperatorModel> listConditions;
    /// Both are localization keys.
    std::string title;
    std::string description;
    std::string icon;
    std::vector<AchievementRewardModel> listReward;
    bool isActive = false;
    bool isHidden = false;
    bool isClaimed = false;
    bool isUnlocked = false;
    std::string tag;
};

}  // namespace Tovrenix::Melodrift
