#pragma once

#include <unordered_map>

#include "core/Helpers.h"
#include "core/SingletonMono.h"
#include "profile/LinkedAccount.h"
#include "profile/model/UserDataModel.h"

namespace Tovrenix::Melodrift {

class ConfigUserLevel;

/// Owns the player's profile, and is the only writer of its save file. Until the profile is loaded the
/// getters answer 0 or nothing, unless they say otherwise, and the setters do nothing.
class ProfileHelper : public SingletonMono<ProfileHelper> {
public:
    static constexpr std::string_view USER_DATA_FILE = "userdata";

    // Start-up, in this order

    /// Starts the periodic save. Needs the configuration.
    void Initialize(const NoParamCallback& onCompleted = {});
    void InitializeUserData(const std::function<void(bool)>& onCompleted = {});
    /// Needs the song catalogue. True when an older save gained song records.
    bool UpgradeUserData();
    /// Hands the profile's dumps to the achievement engine, once that has its tables. Only from then on
    /// do saves take their dumps from the engine. False when the profile lacks one of them.
    bool RestoreAchievements();

    // Loading and saving

    /// A file that reads but holds no profile is set aside, and a new profile starts. One that the system
    /// fails to read is left as it is, no profile is loaded, and `onUnreadable` says so.
    void LoadLocalUserData();
    /// Brings whichever of the file and the cloud copy is stale up to date.
    void SaveUserData();
    void ForceSaveUserData();
    /// After a failure the file counts as stale, so the next check tries again.
    void SaveLocalUserData();
    void SaveAchievementValue();
    /// Call after changing a song record.
    void MarkUserDataChanged() { isLocalDataSaved = isCloudDataSaved = false; }

    // Values

    int CurrentDiamond() const { return Read(&UserDataModel::diamond); }
    /// Writes the file at once, except during a game.
    void SetCurrentDiamond(int value);
    void AddDiamonds(int amount);
    int CurrentLife() const { return Read(&UserDataModel::life); }
    void SetCurrentLife(int value);
    void AddLives(int amount);
    /// 20 without a profile.
    int MaxLife() const;
    double LastLifeCountdownUnixTimeStamp() const { return Read(&UserDataModel::timeStartCountdown); }
    void SetLastLifeCountdownUnixTimeStamp(double value) { Write(&UserDataModel::timeStartCountdown, value); }

    /// UTC. An offer that was never taken dates from 1601.
    DateTime LastTimeVideoExchangeLife() const;
    void SetLastTimeVideoExchangeLife(DateTime time);
    DateTime LastTimeShowDoubleXP() const;
    void SetLastTimeShowDoubleXP(DateTime time);
    DateTime LastTimeUseDoubleXP() const;
    void SetLastTimeUseDoubleXP(DateTime time);

    int Wins() const { return Read(&UserDataModel::wins); }
    void SetWins(int value) { Write(&UserDataModel::wins, value); }
    int Loses() const { return Read(&UserDataModel::loses); }
    void SetLoses(int value) { Write(&UserDataModel::loses, value); }
    int BattleRating() const { return Read(&UserDataModel::battleRating); }
    void SetBattleRating(int value) { Write(&UserDataModel::battleRating, value); }
    int PlaySongCount() const { return Read(&UserDataModel::playSongCount); }
    void SetPlaySongCount(int value) { Write(&UserDataModel::playSongCount, value); }
    /// When the last battle lost its connection. Kept for this run only.
    std::int64_t LastTimeDisconnect() const { return lastTimeDisconnect; }
    void SetLastTimeDisconnect(std::int64_t time) { lastTimeDisconnect = time < 0 ? 0 : time; }

    /// Both are -1 without a profile.
    int Level() const { return rawUserData ? rawUserData->level : -1; }
    int TotalExp() const { return rawUserData ? rawUserData->totalExp : -1; }
    /// Answers the levels reached: one at most, and experience beyond the next is cut off.
    std::vector<int> AddExpForUser(int expAdd, const ConfigUserLevel& cofigLv);

    std::string AchievementPropertiesCSV() const;
    std::string AchievementUnlockedAndClaimedCSV() const;

    // Song records. A record stays at its address until the whole profile is replaced, which
    // `UserDataChanged` announces.

    const std::list<PlayerSong>& Songs() const;
    /// Null without a record.
    PlayerSong* GetSong(const std::string& id) const;
    int GetScore(const std::string& id) const;
    int GetStars(const std::string& id) const;
    int GetCrowns(const std::string& id) const;
    /// The existing record, else a new, owned one. Loads the profile if that has not happened yet.
    PlayerSong& AddSong(const std::string& id);
    /// Latest played first.
    void SortSongs();
    /// Drops duplicate records, and announces new totals.
    void RefreshSongs();
    int TotalStars() const { return Total(&PlayerSong::stars); }
    int TotalCrowns() const { return Total(&PlayerSong::crowns); }
    int TotalPlays() const { return Total(&PlayerSong::plays); }

    // The account and the cloud copy

    /// Nothing without an access token.
    std::optional<std::string> FacebookUserId() const;
    bool IsFacebookLinked() const;
    /// The account's, not the one stored in the profile.
    std::string Email() const;
    /// Null until loaded. Whoever changes it calls `MarkUserDataChanged`.
    UserDataModel* UserData() { return rawUserData ? &*rawUserData : nullptr; }
    /// Puts another profile in the place of this one, and rebuilds the song records.
    void ReplaceUserData(UserDataModel profile);

    std::unique_ptr<LinkedAccount> account;
    /// What shows, as far as saving cares: a write to the disk could make a frame of a game late, and the
    /// periodic save waits for the start-up to end. The wiring answers from the router; unset, neither.
    enum class Showing { Other, StartUp, Game };
    std::function<Showing()> showing;
    /// The cloud copy should be pushed; true: however recent the last push is.
    Signal<bool> onPushDue;
    /// The save file is there but cannot be read, with a line that says so. The game must not go on: its
    /// first save would replace the file.
    Signal<const std::string&> onUnreadable;
    /// A damaged save file was set aside, and a new profile begins.
    Signal<> onBegunAnew;
    /// Saving has begun to fail. Said again only after a save has got through.
    Signal<> onSaveFailing;
    bool isLocalDataSaved = true;
    bool isCloudDataSaved = true;

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    template <class T>
    T Read(T UserDataModel::*field) const {
        return rawUserData ? *rawUserData.*field : T{};
    }
    /// True when that changed the profile.
    template <class T>
    bool Write(T UserDataModel::*field, T value) {
        if (!rawUserData || *rawUserData.*field == value) return false;
        *rawUserData.*field = value;
        MarkUserDataChanged();
        return true;
    }
    Showing Shown() const;
    bool IsInGame() const { return Shown() == Showing::Game; }
    int Total(int PlayerSong::*field) const;
    void IndexSongs();
    Routine SavePeriodically(float period);

    std::optional<UserDataModel> rawUserData;
    std::unordered_map<std::string, PlayerSong*> records;
    /// The totals that listeners are taken to know.
    int oldNumStar = 0;
    int oldNumCrown = 0;
    bool achievementsRestored = false;
    /// The last save failed.
    bool saveFailing = false;
    std::int64_t lastTimeDisconnect = 0;
    RoutineHandle periodicSave;
};

}  // namespace Tovrenix::Melodrift
