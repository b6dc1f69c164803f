// Start-up, loading and saving. The values and the song records are in ProfileHelperValues.cpp.

#include "profile/ProfileHelper.h"

#include "core/data/GameManager.h"
#include "core/files/FileUtilities.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "profile/SaturatingAdd.h"
#include "profile/SavedProfile.h"
#include "profile/achievements/AchievementHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr int StartingLives = 20;
constexpr int StartingDiamonds = 20;

// Only builds the profile. `LoadLocalUserData` does not mark it as changed, so it reaches the file
// with a later change or a forced save.
UserDataModel PrepareNewUserData() {
    UserDataModel profile;
    profile.life = StartingLives;
    profile.diamond = StartingDiamonds;
    profile.lastsyncDevice = GameManager::Instance().DeviceID();
    profile.modelVersion = UserDataModel::CURRENT_USER_DATA_MODEL_VERSION;
    return profile;
}

}  // namespace

void ProfileHelper::OnCreate() {
    App().onSuspended.Connect(this, &ProfileHelper::SaveUserData);
}

void ProfileHelper::OnPause(bool paused) {
    // The way into the background is covered by `onSuspended`; on return this catches up on
    // whatever is still stale.
    if (!paused) SaveUserData();
}

void ProfileHelper::Initialize(const NoParamCallback& onCompleted) {
    Helpers::Callback(onCompleted);
    periodicSave.Stop();
    periodicSave = RunTiming(SavePeriodically(GameConfigs().timeSyncData));
}

Routine ProfileHelper::SavePeriodically(float period) {
    for (;;) {
        co_await Seconds(period);
        // A round that falls into the start-up or a game is skipped, and the next chance comes a
        // whole period later.
        if (Shown() == Showing::Other) SaveUserData();
    }
}

ProfileHelper::Showing ProfileHelper::Shown() const {
    return showing ? showing() : Showing::Other;
}

void ProfileHelper::InitializeUserData(const std::function<void(bool)>& onCompleted) {
    LoadLocalUserData();
    // After an unreadable file there is no profile, and `onCompleted` is not called.
    if (!rawUserData) return;
    // Without a token the link no longer holds, and with the flag cleared `MaxLife` answers the
    // guest's maximum.
    if (FacebookUserId())
        account->FetchProfileAndFriends();
    else
        rawUserData->isLoggedInFacebook = false;
    Helpers::CallbackWithValue(onCompleted, true);
}

void ProfileHelper::LoadLocalUserData() {
    SavedProfile saved = ReadSavedProfile();
    const std::string path = FileUtilities::GetWritablePath(USER_DATA_FILE);
    if (saved.state == SavedProfile::State::Unreadable)
        return onUnreadable.Emit(fmt::format("cannot read the saved profile {}: {}", path, saved.failure));
    if (saved.state == SavedProfile::State::Damaged) {
        // It may only be a wrong password, or damage that someone can repair.
        Log::Warning("The saved profile is damaged; it is kept as {}", Files::SetAside(path).value_or(path));
        // Listeners run before the new profile is in place.
        onBegunAnew.Emit();
    }
    rawUserData = saved.profile ? std::move(saved.profile) : PrepareNewUserData();
    // The index points into the song list, so it has to be rebuilt whenever the profile is
    // replaced.
    IndexSongs();
}

bool ProfileHelper::UpgradeUserData() {
    if (!rawUserData) return false;
    const bool added = rawUserData->Upgrade();
    // `Upgrade` may have added records that the index does not know yet.
    RefreshSongs();
    if (added) {
        MarkUserDataChanged();
        SaveLocalUserData();
    }
    return added;
}

bool ProfileHelper::RestoreAchievements() {
    // Set even when a dump is missing: later saves then store the engine's own values.
    achievementsRestored = true;
    const std::string properties = AchievementPropertiesCSV();
    const std::string achievements = AchievementUnlockedAndClaimedCSV();
    if (properties.empty() || achievements.empty()) return false;
    AchievementHelper::Instance().RestoreAchievementDataFromDump(properties, achievements);
    return true;
}

void ProfileHelper::SaveUserData() {
    if (!isLocalDataSaved) SaveLocalUserData();
    // Emitting leaves `isCloudDataSaved` as it is, so the signal comes again at the next check
    // until that flag is set.
    if (!isCloudDataSaved) onPushDue.Emit(false);
}

void ProfileHelper::ForceSaveUserData() {
    SaveLocalUserData();
    onPushDue.Emit(true);
}

void ProfileHelper::SaveLocalUserData() {
    if (!rawUserData) return;
    // Must come before `ToJson`, or the file would hold the dumps of an earlier save.
    SaveAchievementValue();
    rawUserData->dataVersion = SaturatingAdd(rawUserData->dataVersion, 1);
    isLocalDataSaved = FileUtilities::SaveFileWithPassword(rawUserData->ToJson(), USER_DATA_FILE,
                                                           FileUtilities::LocalFilePassword());
    // Three failures in a row emit once: `saveFailing` still holds the previous outcome here, and
    // is updated below.
    if (!isLocalDataSaved && !saveFailing) onSaveFailing.Emit();
    saveFailing = !isLocalDataSaved;
}

void ProfileHelper::SaveAchievementValue() {
    // Before the restore the engine holds only its starting values.
    if (!rawUserData || !achievementsRestored) return;
    const AchievementHelper& achievements = AchievementHelper::Instance();
    rawUserData->achievementPropertiesValueCSV = achievements.DumpCurrentProperties();
    rawUserData->achievementUnlockedAndClaimedCSV = achievements.DumpUnlockedAndClaimedAchievements();
}

void ProfileHelper::ReplaceUserData(UserDataModel profile) {
    // Taken from the old profile, so that `RefreshSongs` can tell whether the new one changes the
    // totals. Until that call has rebuilt the index, `records` still points to the old songs and
    // must not be used.
    oldNumStar = TotalStars();
    oldNumCrown = TotalCrowns();
    rawUserData = std::move(profile);
    MarkUserDataChanged();
    RefreshSongs();
}

std::optional<std::string> ProfileHelper::FacebookUserId() const {
    return account ? account->UserId() : std::nullopt;
}

bool ProfileHelper::IsFacebookLinked() const {
    return Read(&UserDataModel::isLoggedInFacebook) && FacebookUserId();
}

std::string ProfileHelper::Email() const {
    return account ? account->Email() : "";
}

}  // namespace Tovrenix::Melodrift
