#pragma once

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

struct GameConfigModel;

/// The A/B options of this installation: drawn once, kept in the settings store and reported at each start.
class ABTestManager : public Singleton<ABTestManager> {
public:
    static constexpr const char* LEVEL_CONFIG_OPTION = "AB Test - Level Config";
    static constexpr const char* SONG_CONFIG_OPTION = "AB Test - Song Config";
    static constexpr const char* IN_GAME_ACHIEVEMENT_OPTION = "AB Test - In Game Achievement";

    ABTestManager();

    /// For this run only. An override that names no option is ignored.
    void ApplyOverrides(const GameConfigModel& config);
    void LogInfo() const;

    int LevelConfigOption;
    int SongConfigOption;
    int InGameAchievementOption;
};

}  // namespace Tovrenix::Melodrift
