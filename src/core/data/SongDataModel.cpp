/*
 * Maps a song to its JSON keys for the saved catalogue. The store table names some columns
 * differently, such as `price` for `pricePrimary` and `fileVersion` for `version`, so renaming a
 * key here does not affect that table.
 */
#include "core/data/SongDataModel.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

void SongDataModel::MapFields(JsonFields& map) {
    map("ID", ID);
    map("name", name);
    map("author", author);
    map("songURL", songURL);
    map("storeID", storeID);
    map("version", version);
    map("pricePrimary", pricePrimary);
    map("starsToUnlock", starsToUnlock);
    map("LvToUnlock", LvToUnlock);
    map("maxBPM", maxBPM);
    map("ticksPerTile", ticksPerTile);
    map("speedModifier", speedModifier);
    map("battleSpeedFactor", battleSpeedFactor);
    map("speedPerStar", speedPerStar);
    map("type", type);
    map("isRiredEraze", isRiredEraze);
    map("category", category);
}

}  // namespace Tovrenix::Melodrift
