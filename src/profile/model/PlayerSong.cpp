/*
 * Ties each member of a song record and of an older best result to its JSON key. One mapping
 * serves both reading and writing, so a renamed key no longer matches existing saves.
 */
#include "profile/model/PlayerSong.h"

#include "platform/JsonFields.h"

namespace Tovrenix::Melodrift {

void PlayerSong::MapFields(JsonFields& map) {
    map("id", id);
    map("score", score);
    map("stars", stars);
    map("crowns", crowns);
    map("plays", plays);
    map("trials", trials);
    map("favorite", favorite);
    map("lastTime", lastTime);
}

void ScoreItemModel::MapFields(JsonFields& map) {
    map("highestScore", highestScore);
    map("highestStar", highestStar);
    map("highestCrown", highestCrown);
    map("itemName", itemName);
}

}  // namespace Tovrenix::Melodrift
