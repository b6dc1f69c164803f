/*
 * Holds the version numbers of the data files and the values that belong to the built-in data,
 * which `LoadLocalGameVersions` also uses as lower limits.
 */
#pragma once

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// A version for each data file.
struct GameVersionModel {
    int config = 0;
    int store = 0;
    int achievement = 0;
    int localization = 0;
    int configLevel = 0;

    void MapFields(JsonFields& map);
    bool operator==(const GameVersionModel&) const = default;
};

inline constexpr int BUILTIN_CONFIG = 476;
inline constexpr int BUILTIN_STORE = 422;
inline constexpr int BUILTIN_ACHIEVEMENT = 391;
inline constexpr int BUILTIN_LOCALIZATION = 417;
inline constexpr int BUILTIN_LEVEL_CONFIG = 16;
// Filled by position, and every field is an `int`, so reordering the struct would compile and
// silently swap versions.
inline constexpr GameVersionModel BuiltinVersions{BUILTIN_CONFIG, BUILTIN_STORE, BUILTIN_ACHIEVEMENT,
                                                  BUILTIN_LOCALIZATION, BUILTIN_LEVEL_CONFIG};

}  // namespace Tovrenix::Melodrift
