/*
 * Chooses the interface language from the configured entries and remembers the result.
 * PreferredLanguage feeds the stored name, or the device's if none is stored, to MatchLanguage,
 * and LoadLanguageConfig applies what comes back.
 */
#include "app/startup/LanguageChoice.h"

#include "core/GameConsts.h"
#include "core/data/GameManager.h"
#include "engine/text/Localization.h"
#include "platform/DeviceInfo.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift {

std::optional<std::string> MatchLanguage(const std::vector<std::string>& localizeConfig,
                                         const std::string& name) {
    // Every entry contains the empty string, so without this check the first language would win.
    if (name.empty()) return std::nullopt;
    std::optional<std::string> partial;
    for (const std::string& entry : localizeConfig) {
        std::string language = entry.substr(0, entry.find('#'));
        if (language == name) return language;
        // The search covers the flag too, so "fr" finds "French#fr" and yields "French". The loop
        // goes on, because a later exact name beats this first partial match.
        if (!partial && entry.find(name) != std::string::npos) partial = language;
    }
    return partial;
}

std::optional<std::string> PreferredLanguage() {
    const std::string stored = PlayerPrefs::Instance().GetString(GameConsts::CACHE_LANGUAGE);
    return MatchLanguage(GameConfigs().localizeConfig,
                         stored.empty() ? DeviceInfo::Instance().systemLanguage : stored);
}

void LoadLanguageConfig() {
    const std::optional<std::string> language = PreferredLanguage();
    Localization::Instance().SetLanguage(language.value_or("English"));
    if (!language) return;
    // A match from the device language is stored as well, so later starts use it even if the
    // device language changes.
    PlayerPrefs::Instance().SetString(GameConsts::CACHE_LANGUAGE, *language);
    PlayerPrefs::Instance().Save();
}

}  // namespace Tovrenix::Melodrift
