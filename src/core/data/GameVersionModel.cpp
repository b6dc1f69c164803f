/*
 * Ties each version number to its JSON key, the same for the downloaded versions file and the
 * saved copy.
 */
#include "core/data/GameVersionModel.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

void GameVersionModel::MapFields(JsonFields& map) {
    map("config", config);
    map("store", store);
    map("achievement", achievement);
    map("localization", localization);
    map("configLevel", configLevel);
}

}  // namespace Tovrenix::Melodrift
