// The profile's values and song records. Loading and saving are in ProfileHelper.cpp.

#include <algorithm>

#include "analytics/FirebaseHelper.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "profile/ProfileHelper.h"
#include "profile/SaturatingAdd.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int MaxLifeWithoutProfile = 20;

}  // namespace

void ProfileHelper::SetCurrentDiamond(int value) {
    if (!Write(&UserDataModel::diamond, value)) return;
    FirebaseHelper::SetDiamonds(value);
    // During a game the value only stays marked as changed, for a later save.
    if (!IsInGame()) SaveLocalUserData();
    MessageBus::Annouce({MessageBusType::DiamondChanged});
}

void ProfileHelper::AddDiamonds(int amount) {
    SetCurrentDiamond(SaturatingAdd(CurrentDiamond(), amount));
}

// Unlike diamonds, lives are not written to the file at once; the change waits for the next save.
void ProfileHelper::SetCurrentLife(int value) {
    if (Write(&UserDataModel::life, value)) MessageBus::Annouce({MessageBusType::LifeChanged});
}

void ProfileHelper::AddLives(int amount) {
    SetCurrentLife(SaturatingAdd(CurrentLife(), amount));
}

int ProfileHelper::MaxLife() const {
    if (!rawUserData) return MaxLifeWithoutProfile;
    const GameConfigModel& config = GameConfigs();
    return rawUserData->isLoggedInFacebook ? config.maxLifeLinkedUser : config.maxLifeGuestUser;
}

DateTime ProfileHelper::LastTimeVideoExchangeLife() const {
    return DateTime::FromFileTime(Read(&UserDataModel::lastTimeVideoExchangeLife));
}

void ProfileHelper::SetLastTimeVideoExchangeLife(DateTime time) {
    Write(&UserDataModel::lastTimeVideoExchangeLife, time.ToFileTime());
}

DateTime ProfileHelper::LastTimeShowDoubleXP() const {
    return DateTime::FromFileTime(Read(&UserDataModel::lastTimeShowDoubleXP));
}

void ProfileHelper::SetLastTimeShowDoubleXP(DateTime time) {
    Write(&UserDataModel::lastTimeShowDoubleXP, time.ToFileTime());
}

// A stored 0 becomes the year 1601, so `DoubleXPLeft` finds the time long over.
DateTime ProfileHelper::LastTimeUseDoubleXP() const {
    return DateTime::FromFileTime(Read(&UserDataModel::lastTimeUseDoubleXP));
}

void ProfileHelper::SetLastTimeUseDoubleXP(DateTime time) {
    Write(&UserDataModel::lastTimeUseDoubleXP, time.ToFileTime());
}

// With 450 points at level 4, and totals of 500 for level 5 and 900 for level 6, adding 600 gives
// 1050. Level 5 is reached, and because 1050 would also reach level 6, the total is cut to 899,
// one short of it.
std::vector<int> ProfileHelper::AddExpForUser(int expAdd, const ConfigUserLevel& cofigLv) {
    if (!rawUserData || expAdd <= 0) return {};
    int& level = rawUserData->level;
    int& totalExp = rawUserData->totalExp;
    // `level` is a reference, so after the rise below this finds the row beyond the new level.
    const auto nextRow = [&] { return cofigLv.GetConfigUserByLevel(SaturatingAdd(level, 1)); };
    // A row that needs no points for its next level is never reached, whatever the total.
    const auto isReached = [&](const ConfigUserLevelItem& row) {
        return totalExp >= row.EXPInTotal && row.ExpNeedtoNextLevel > 0;
    };

    const ConfigUserLevelItem* next = nextRow();
    if (!next) return {};
    // Towards such a row the total grows only until it has passed the row's own: with 5000 there,
    // 4900 and 300 points make 5200, and later points are dropped.
    if (totalExp <= next->EXPInTotal || next->ExpNeedtoNextLevel > 0)
        Write(&UserDataModel::totalExp, SaturatingAdd(totalExp, expAdd));
    if (!isReached(*next)) return {};

    Write(&UserDataModel::level, next->level);
    if (const ConfigUserLevelItem* after = nextRow(); after && isReached(*after))
        totalExp = SaturatingAdd(after->EXPInTotal, -1);
    return {level};
}

std::string ProfileHelper::AchievementPropertiesCSV() const {
    return Read(&UserDataModel::achievementPropertiesValueCSV).value_or("");
}

std::string ProfileHelper::AchievementUnlockedAndClaimedCSV() const {
    return Read(&UserDataModel::achievementUnlockedAndClaimedCSV).value_or("");
}

const std::list<PlayerSong>& ProfileHelper::Songs() const {
    static const std::list<PlayerSong> none;
    return rawUserData ? rawUserData->songs : none;
}

PlayerSong* ProfileHelper::GetSong(const std::string& id) const {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : found->second;
}

int ProfileHelper::GetScore(const std::string& id) const {
    const PlayerSong* song = GetSong(id);
    return song ? song->score : 0;
}

int ProfileHelper::GetStars(const std::string& id) const {
    const PlayerSong* song = GetSong(id);
    return song ? song->stars : 0;
}

int ProfileHelper::GetCrowns(const std::string& id) const {
    const PlayerSong* song = GetSong(id);
    return song ? song->crowns : 0;
}

PlayerSong& ProfileHelper::AddSong(const std::string& id) {
    // Loading must come before the lookup: it clears `records`, and a reference taken earlier
    // would be left dangling.
    if (!rawUserData) LoadLocalUserData();
    PlayerSong*& record = records[id];
    if (!record) {
        record = &rawUserData->AddSong(id);
        MarkUserDataChanged();
    }
    return *record;
}

void ProfileHelper::SortSongs() {
    // Sorting a list relinks its nodes without moving them, so the pointers in `records` stay
    // valid.
    if (rawUserData) rawUserData->songs.sort([](auto& a, auto& b) { return a.lastTime > b.lastTime; });
}

void ProfileHelper::RefreshSongs() {
    if (!rawUserData) return;
    // Duplicates go first, so that the totals do not count them.
    IndexSongs();
    // Each exchange stores the new total and compares the one before it, such as 12 with 15. Both
    // run ahead of the `||`, which could otherwise skip the crowns.
    const bool starsChanged = std::exchange(oldNumStar, TotalStars()) != TotalStars();
    const bool crownsChanged = std::exchange(oldNumCrown, TotalCrowns()) != TotalCrowns();
    if (starsChanged || crownsChanged) MessageBus::Annouce({MessageBusType::SongRecordChanged});
}

void ProfileHelper::IndexSongs() {
    records.clear();
    std::list<PlayerSong>& songs = rawUserData->songs;
    for (auto song = songs.begin(); song != songs.end();) {
        // The first record of an id stays: of a, b, a the last one goes. Erasing it leaves the
        // other nodes, and the pointers to them, as they are.
        if (records.try_emplace(song->id, &*song).second) {
            ++song;
        } else {
            song = songs.erase(song);
            MarkUserDataChanged();
        }
    }
}

int ProfileHelper::Total(int PlayerSong::*field) const {
    int total = 0;
    // `Songs` answers an empty list without a profile, which makes the total 0.
    for (const PlayerSong& song : Songs()) total = SaturatingAdd(total, song.*field);
    return total;
}

}  // namespace Tovrenix::Melodrift
