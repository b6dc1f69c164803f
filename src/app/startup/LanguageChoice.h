#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tovrenix::Melodrift {

/// The language of the "name#flag" entry that has this name, or else of the first that contains it.
std::optional<std::string> MatchLanguage(const std::vector<std::string>& localizeConfig,
                                         const std::string& name);

/// The offered language that matches the player's stored choice, or else the device's language.
std::optional<std::string> PreferredLanguage();

/// Selects and stores the preferred language; without one it selects English and stores nothing.
void LoadLanguageConfig();

}  // namespace Tovrenix::Melodrift
