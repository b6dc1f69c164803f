/*
 * Builds a flat copy of a player's profile together with an account id and name, and converts it
 * to and from JSON. The constructor takes most values over as they are, some under another name,
 * such as totalExp as exp, and works out the crown and star totals from the songs. One field list
 * gives the JSON names.
 */
#include "profile/model/CloudDataModel.h"

#include "platform/JsonFields.h"
#include "profile/SaturatingAdd.h"

namespace Tovrenix::Melodrift {

CloudDataModel::CloudDataModel(const UserDataModel& profile, std::string facebookId,
                               std::string displayName) {
    userId = std::move(facebookId);
    userName = std::move(displayName);
    email = profile.email;
    songs = profile.songs;
    exp = profile.totalExp;
    level = profile.level;
    life = profile.life;
    diamonds = profile.diamond;
    playSongCount = profile.playSongCount;
    lifeCountDownStartTime = profile.timeStartCountdown;
    achievementPropertyCsv = profile.achievementPropertiesValueCSV;
    achievementUnlockCsv = profile.achievementUnlockedAndClaimedCSV;
    wins = profile.wins;
    loses = profile.loses;
    battleRating = profile.battleRating;
    dataVersion = profile.dataVersion;
    modelVersion = profile.modelVersion;
    lastSyncDevice = profile.lastsyncDevice;
    // The totals are summed song by song and stop at the limit of an int: songs with 2 and 3
    // crowns add 5.
    for (const PlayerSong& song : songs) {
        crowns = SaturatingAdd(crowns, song.crowns);
        stars = SaturatingAdd(stars, song.stars);
    }
}

std::optional<CloudDataModel> CloudDataModel::Create(const Json& reply) {
    return FromJson<CloudDataModel>(reply);
}

std::string CloudDataModel::ToJson() const {
    // Qualified, since the member of the same name would hide the free function.
    return Tovrenix::ToJson(*this).Dump();
}

void CloudDataModel::MapFields(JsonFields& map) {
    map("userId", userId);
    map("userName", userName);
    map("email", email);
    map("crowns", crowns);
    map("stars", stars);
    map("songs", songs);
    // The constructor does not fill this or the next two, so a model built from a profile carries
    // their defaults.
    map("highScores", highScores);
    map("boughtSongs", boughtSongs);
    map("favoriteSongs", favoriteSongs);
    map("exp", exp);
    map("level", level);
    map("life", life);
    map("diamonds", diamonds);
    map("playSongCount", playSongCount);
    map("lifeCountDownStartTime", lifeCountDownStartTime);
    map("achievementPropertyCsv", achievementPropertyCsv);
    map("achievementUnlockCsv", achievementUnlockCsv);
    map("wins", wins);
    map("loses", loses);
    map("battleRating", battleRating);
    map("lastSyncDevice", lastSyncDevice);
    map("dataVersion", dataVersion);
    map("modelVersion", modelVersion);
}

}  // namespace Tovrenix::Melodrift
