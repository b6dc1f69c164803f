/*
 * Gives this install an option in each of three experiments: a usable stored index is kept,
 * otherwise one is drawn and stored, and its name goes to analytics. The constructor does this for
 * all three, and config overrides can then replace the fields in memory. Both paths check the
 * index with IsOption, because LogInfo uses the fields to index the option tables directly.
 */
#include "analytics/ABTestManager.h"

#include <span>

#include "analytics/AnalyticsHelper.h"
#include "core/data/GameConfigModel.h"
#include "engine/base/Log.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift {
namespace {

using Options = std::span<const char* const>;

// The store keeps positions in these tables, not names, so reordering entries would move existing
// installs to another option.
constexpr const char* LevelOptions[] = {"Normal", "A", "B"};
constexpr const char* SongOptions[] = {"Normal", "A", "B", "C", "D"};
constexpr const char* AchievementOptions[] = {"A", "B"};

bool IsOption(int index, Options options) {
    return index >= 0 && index < std::ssize(options);
}

int LoadOption(const std::string& name, Options options, const std::string& fireEventName) {
    // The default of -1 is no option, so a first run and a stored index beyond the table's end
    // both lead to a new draw.
    int index = PlayerPrefs::Instance().GetInt(name, -1);
    if (!IsOption(index, options)) {
        index = App().random.Range(0, static_cast<int>(options.size()));
        PlayerPrefs::Instance().SetInt(name, index);
    }
    AnalyticsHelper::Instance().LogABTest(name, options[index], fireEventName);
    return index;
}

}  // namespace

ABTestManager::ABTestManager()
    : LevelConfigOption(LoadOption(LEVEL_CONFIG_OPTION, LevelOptions, "AB_LevelConfig")),
      SongConfigOption(LoadOption(SONG_CONFIG_OPTION, SongOptions, "AB_SongConfig")),
      InGameAchievementOption(
          LoadOption(IN_GAME_ACHIEVEMENT_OPTION, AchievementOptions, "AB_InGameAchievement")) {
    // One save covers whatever the three loads above stored.
    PlayerPrefs::Instance().Save();
}

// Each override is tested by itself, so -1 leaves that option as it was. Nothing is stored, and
// the analytics events sent by the constructor carry the option from before the override.
void ABTestManager::ApplyOverrides(const GameConfigModel& config) {
    if (IsOption(config.songConfigOverride, SongOptions)) SongConfigOption = config.songConfigOverride;
    if (IsOption(config.levelConfigOverride, LevelOptions)) LevelConfigOption = config.levelConfigOverride;
    if (IsOption(config.inGameAchievementOverride, AchievementOptions))
        InGameAchievementOption = config.inGameAchievementOverride;
}

void ABTestManager::LogInfo() const {
    Log::Info("Level Config: {}", LevelOptions[LevelConfigOption]);
    Log::Info("Song Config: {}", SongOptions[SongConfigOption]);
    Log::Info("In game achievement: {}", AchievementOptions[InGameAchievementOption]);
}

}  // namespace Tovrenix::Melodrift
