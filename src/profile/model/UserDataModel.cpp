/*
 * Fills, upgrades, compares and serialises the player's profile. A profile built from a cloud copy
 * takes over its fields and then runs Upgrade, which turns the three old lists into entries of
 * songs. SongsToConvert decides which ids need an entry, and Upgrade looks each one up before it
 * adds anything, so repeated ids do no harm. MapFields is the one place that ties members to JSON
 * keys.
 */
#include "profile/model/UserDataModel.h"

#include <algorithm>

#include "core/Utils.h"
#include "core/data/GameManager.h"
#include "platform/JsonFields.h"
#include "profile/model/CloudDataModel.h"

namespace Tovrenix::Melodrift {
namespace {

/// Store ids, possibly repeated. Older saves listed only what was bought; the songs that came with
/// levels follow from the catalogue.
std::vector<std::string> SongsToConvert(const UserDataModel& profile) {
    std::vector<std::string> ids = profile.listBoughtSongs;
    const StoreDataModel& catalogue = GameManager::Instance().StoreData();
    if (profile.modelVersion != 0 || catalogue.listAllSongs.empty()) return ids;
    for (const SongPtr& song : catalogue.listNormalSongs)
        if (song->LvToUnlock > 0 && song->LvToUnlock < profile.level) ids.push_back(song->storeID);
    // A song with a best result gets a record even if it was neither bought nor reached by level.
    // The ids may repeat those above; Upgrade finds the record that the first one made.
    for (const ScoreItemModel& item : profile.listHighscore) ids.push_back(item.itemName);
    return ids;
}

}  // namespace

// Members not assigned here, such as isLoggedInFacebook and the three file times, keep their
// defaults.
UserDataModel::UserDataModel(const CloudDataModel& cloud) {
    userName = cloud.userName;
    email = cloud.email;
    songs = cloud.songs;
    totalExp = cloud.exp;
    level = cloud.level;
    life = cloud.life;
    diamond = cloud.diamonds;
    playSongCount = cloud.playSongCount;
    timeStartCountdown = cloud.lifeCountDownStartTime;
    achievementPropertiesValueCSV = cloud.achievementPropertyCsv;
    achievementUnlockedAndClaimedCSV = cloud.achievementUnlockCsv;
    wins = cloud.wins;
    loses = cloud.loses;
    battleRating = cloud.battleRating;
    dataVersion = cloud.dataVersion;
    modelVersion = cloud.modelVersion;
    listHighscore = cloud.highScores;
    listBoughtSongs = cloud.boughtSongs;
    listFavoriteSongs = cloud.favoriteSongs;
    // This has to come last: the conversion reads modelVersion, level and the three lists copied
    // above.
    Upgrade();
}

// Once this has run, the lists are empty and the version is current, so a second call finds no
// ids, changes nothing and returns false.
bool UserDataModel::Upgrade() {
    const std::size_t countBefore = songs.size();
    for (const std::string& id : SongsToConvert(*this)) {
        const auto existing = std::ranges::find(songs, id, &PlayerSong::id);
        // The lookup runs afresh for each id and so sees records added earlier in this loop.
        // Adding to a std::list leaves references to its other elements valid.
        PlayerSong& song = existing == songs.end() ? AddSong(id) : *existing;
        song.favorite = std::ranges::count(listFavoriteSongs, id) > 0;
        const auto best = std::ranges::find(listHighscore, id, &ScoreItemModel::itemName);
        // Without an old result the record keeps what it holds, which is zeros if it was just
        // added.
        if (best == listHighscore.end()) continue;
        song.score = best->highestScore;
        song.stars = best->highestStar;
        song.crowns = best->highestCrown;
    }
    // The lists may be emptied only after the loop, which looks up favourites and best results in
    // them for every id.
    listBoughtSongs.clear();
    listFavoriteSongs.clear();
    listHighscore.clear();
    modelVersion = CURRENT_USER_DATA_MODEL_VERSION;
    // With 10 records and 3 ids of which one was already known, the list grows to 12 and the
    // answer is true. Updating existing records alone gives false.
    return songs.size() > countBefore;
}

PlayerSong& UserDataModel::AddSong(std::string id) {
    return songs.emplace_back(
        PlayerSong{.id = std::move(id), .trials = PlayerSong::Owned, .lastTime = Utils::SecondsSinceEpoch()});
}

// Songs are matched by id alone, in any order. As the sizes must agree too, looking in one
// direction is enough while no id repeats within a profile.
bool UserDataModel::Equals(const UserDataModel& other) const {
    const auto otherHas = [&other](const PlayerSong& song) {
        return std::ranges::find(other.songs, song.id, &PlayerSong::id) != other.songs.end();
    };
    // The two CSV members are optionals, so a missing one differs from one that is present but
    // empty.
    return level == other.level && diamond == other.diamond && playSongCount == other.playSongCount &&
           achievementPropertiesValueCSV == other.achievementPropertiesValueCSV &&
           achievementUnlockedAndClaimedCSV == other.achievementUnlockedAndClaimedCSV && wins == other.wins &&
           loses == other.loses && songs.size() == other.songs.size() && std::ranges::all_of(songs, otherHas);
}

std::optional<UserDataModel> UserDataModel::FromJson(std::string_view text) {
    return FromJsonText<UserDataModel>(text);
}

std::string UserDataModel::ToJson() const {
    return Tovrenix::ToJson(*this).Dump();
}

// The three old lists stay mapped so that the contents of a save from before version 1 can reach
// Upgrade.
void UserDataModel::MapFields(JsonFields& map) {
    map("userName", userName);
    map("email", email);
    map("totalExp", totalExp);
    map("level", level);
    map("life", life);
    map("diamond", diamond);
    map("playSongCount", playSongCount);
    map("listHighscore", listHighscore);
    map("listBoughtSongs", listBoughtSongs);
    map("listFavoriteSongs", listFavoriteSongs);
    map("songs", songs);
    map("isLoggedInFacebook", isLoggedInFacebook);
    map("timeStartCountdown", timeStartCountdown);
    map("lastTimeVideoExchangeLife", lastTimeVideoExchangeLife);
    map("lastTimeShowDoubleXP", lastTimeShowDoubleXP);
    map("lastTimeUseDoubleXP", lastTimeUseDoubleXP);
    map("achievementPropertiesValueCSV", achievementPropertiesValueCSV);
    map("achievementUnlockedAndClaimedCSV", achievementUnlockedAndClaimedCSV);
    map("wins", wins);
    map("loses", loses);
    map("battleRating", battleRating);
    map("lastsyncDevice", lastsyncDevice);
    map("dataVersion", dataVersion);
    map("modelVersion", modelVersion);
}

}  // namespace Tovrenix::Melodrift
