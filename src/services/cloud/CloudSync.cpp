/*
 * Links the local profile to a Facebook account and keeps a copy on the backend. A login runs
 * through callbacks: Facebook, then the backend session, then the cloud profile, which is taken
 * over, matched or put to the player as a conflict. `isLoggingIn` spans that whole chain, so each
 * way out must reach OnLoginFinished(). Once linked, SaveCloudUserData() pushes the profile, at
 * most once per interval unless forced.
 */
#include "services/cloud/CloudSync.h"

#include "analytics/AnalyticsHelper.h"
#include "analytics/FirebaseHelper.h"
#include "core/Utils.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/backend/ParseClient.h"
#include "profile/ProfileHelper.h"
#include "profile/achievements/AchievementHelper.h"
#include "profile/model/CloudDataModel.h"
#include "profile/model/ConflictInfo.h"
#include "services/facebook/FacebookManager.h"
#include "services/leaderboards/SongLeaderboardManager.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

ProfileHelper& Profile() {
    return ProfileHelper::Instance();
}

FacebookManager& Facebook() {
    return FacebookManager::Instance();
}

/// Needs an access token.
void SignInToBackend(ParseClient::OnReply onReply) {
    const AccessToken& token = *Facebook().CurrentAccessToken();
    ParseClient::Instance().LogInWithFacebook(token.userId, token.tokenString, token.expiresUtc,
                                              std::move(onReply));
}

}  // namespace

void CloudSync::SignInAgainForNewBackend() {
    PlayerPrefs& prefs = PlayerPrefs::Instance();
    const int parseVersion = GameConfigs().parseVersion;
    // Only a stored version below the configured one goes on: with 2 stored and 3 configured it
    // signs in and stores 3, and the next call returns here.
    if (!GameManager::IsOnBoardingDone() || !ParseClient::Instance().CurrentUser() ||
        prefs.GetInt(PARSE_VERSION) >= parseVersion)
        return;
    const std::string& deviceID = GameManager::Instance().DeviceID();
    ParseClient::Instance().LogIn(deviceID, deviceID);
    prefs.SetInt(PARSE_VERSION, parseVersion);
}

void CloudSync::LoginFacebook() {
    if (isLoggingIn) return;
    isLoggingIn = true;
    if (Facebook().IsLogin()) {
        // A token that was granted for sharing came without the account's details.
        if (!Facebook().IsUserInfoAvailable) Facebook().InitProfileInfo();
        return LoginWithParse();
    }
    AnalyticsHelper::Instance().LogFBLogin();
    Facebook().FBLogin(Guard([this](const CallbackFromFacebook& result) { OnFBLoggedIn(result); }));
}

void CloudSync::OnFBLoggedIn(const CallbackFromFacebook& result) {
    // For a failure too: the result screen waits for it.
    MessageBus::Annouce({MessageBusType::FacebookLoggedIn});
    // Success alone is not enough, because SignInToBackend() dereferences the token.
    if (result.result_code == CallbackFromFacebook::Success && Facebook().CurrentAccessToken()) {
        AnalyticsHelper::Instance().LogFacebookLoggedIn();
        return LoginWithParse();
    }
    OnLoginFinished();
    Log::Warning("Log in facebook failed");
}

void CloudSync::LoginWithParse() {
    SignInToBackend(Guard([this](const ParseReply& reply) {
        if (reply.IsFaulted()) Log::Error("Exception: {}", reply.error);
        OnParseUserInitialized(reply.IsFaulted());
    }));
}

void CloudSync::OnParseUserInitialized(bool isFaulted) {
    // The id is the key of the cloud profile, so without it the login ends just as it does after a
    // fault.
    const std::optional<std::string> userId = Profile().FacebookUserId();
    if (isFaulted || !userId) {
        OnLoginFinished();
        return Log::Info("Could NOT get user data from parse server IsFaulted : ");
    }
    const auto received = [this](const Json& reply) { OnCloudDataReceived(reply); };
    Utils::CallParseFunction("GetPlayerDataV1", Json::Object({{"userId", *userId}}), Guard(received));
}

void CloudSync::OnCloudDataReceived(const Json& reply) {
    // Null is a failed call; a new player gets an answer that is not a profile.
    if (reply.IsNull()) return OnLoginFinished();
    const std::optional<CloudDataModel> cloudData = CloudDataModel::Create(reply);
    if (!cloudData) {
        // Linking comes first, since SaveCloudUserData() returns early for a profile without a
        // Facebook link. The push is forced so that the interval can't hold back a new player's
        // first copy.
        LinkUserData();
        return SaveCloudUserData(true);
    }
    UserDataModel cloud(*cloudData);
    const UserDataModel* local = Profile().UserData();
    // Without a local profile the cloud's is taken as it is, and equal ones need only the link. If
    // they differ, neither is touched until the player has chosen.
    if (!local) {
        UpdateUserDataFromCloud(std::move(cloud));
        LinkUserData();
    } else if (local->Equals(cloud)) {
        LinkUserData();
    } else {
        Log::Info("Conflict happened at user data");
        const auto solve = [this](std::optional<UserDataModel> kept) {
            SolveUserDataConflict(std::move(kept));
        };
        // The first callback receives the profile to take from the cloud, or nothing to keep the
        // local one; the second ends the login without linking. Until one of them runs,
        // `isLoggingIn` stays set and further logins are ignored.
        const ConflictInfo conflict{*local, std::move(cloud), Guard(solve),
                                    Guard([this] { OnLoginFinished(); })};
        SceneManager::Instance().OpenPopup(Scenes::ProfileConflict, conflict);
    }
}

void CloudSync::SolveUserDataConflict(std::optional<UserDataModel> cloudData) {
    Log::Info("Solve data conflicted by using data from...");
    // The cloud's profile needs no push, as the server already has it. Keeping the local one
    // forces a push that replaces the server's copy.
    if (cloudData) {
        Log::Info("...remote server");
        UpdateUserDataFromCloud(std::move(*cloudData));
        LinkUserData();
    } else {
        LinkUserData();
        SaveCloudUserData(true);
        Log::Info("...local device");
    }
}

void CloudSync::UpdateUserDataFromCloud(UserDataModel cloudData) {
    // Both strings are copied out first, because the move into ReplaceUserData() below may leave
    // cloudData without them.
    const std::string properties = cloudData.achievementPropertiesValueCSV.value_or("");
    const std::string marks = cloudData.achievementUnlockedAndClaimedCSV.value_or("");
    Profile().ReplaceUserData(std::move(cloudData));
    if (properties.empty() || marks.empty()) {
        Log::Warning(
            "Achievement data is null or empty when trying to solve user data conflict. Skipping...");
    } else {
        // Old progress is cleared before the restore so that the two don't mix. If either string
        // is empty this is skipped, and the present progress stays.
        AchievementHelper::Instance().ForgetProgress();
        AchievementHelper::Instance().RestoreAchievementDataFromDump(properties, marks);
    }
    SongManager::Instance().LoadFirstSong();
    SongManager::Instance().RefreshMySongs();
    // Announced only after the profile, achievements and songs are in place, so listeners read the
    // new data.
    for (const auto topic :
         {MessageBusType::DiamondChanged, MessageBusType::LifeChanged, MessageBusType::UserDataChanged})
        MessageBus::Annouce({topic});
    SongLeaderboardManager::Instance().OnUserDataChanged();
}

// The successful end of a login. Account details and the link flag are set before the save, so the
// stored profile holds both. The login is finished before UserDataLinked goes out, so a listener
// may start another one.
void CloudSync::LinkUserData() {
    OnFacebookUserDataReceived();
    if (UserDataModel* profile = Profile().UserData()) profile->isLoggedInFacebook = true;
    Profile().MarkUserDataChanged();
    Profile().SaveLocalUserData();
    OnLoginFinished();
    FirebaseHelper::Instance().SetFacebookId(Profile().FacebookUserId().value_or(""));
    MessageBus::Annouce({MessageBusType::UserDataLinked});
    Facebook().LoadFriends();
}

void CloudSync::OnLoginFinished() {
    // The flag is cleared only here; a path that missed this call would make LoginFacebook()
    // ignore every later attempt.
    isLoggingIn = false;
    MessageBus::Annouce({MessageBusType::LoginFinished});
}

void CloudSync::OnFacebookUserDataReceived() {
    UserDataModel* profile = Profile().UserData();
    // Without the account's details the profile keeps the name and email it has.
    if (!profile || !Facebook().IsUserInfoAvailable) return;
    profile->userName = Facebook().UserDisplayName;
    profile->email = Facebook().UserEmail;
    Profile().MarkUserDataChanged();
}

void CloudSync::LogoutFacebook() {
    if (!Facebook().IsLogin()) return;
    Facebook().FBLogout();
    ParseClient::Instance().LogOut();
    // Unlinks before FacebookLoggedOut is announced, so its listeners see a profile that is no
    // longer linked.
    UnlinkUserData();
    MessageBus::Annouce({MessageBusType::FacebookLoggedOut});
}

void CloudSync::UnlinkUserData() {
    if (UserDataModel* profile = Profile().UserData()) profile->isLoggedInFacebook = false;
    Profile().isLocalDataSaved = false;
}

void CloudSync::SaveCloudUserData(bool force) {
    const double now = App().clock.Time();
    // With an interval of 60 and a last push at 100, a call at 160 still returns and one at 161
    // goes on. `force` skips this test alone; the checks below still apply.
    if (!force && now - lastTimePushData <= GameConfigs().timeSyncData) return;
    UserDataModel* profile = Profile().UserData();
    if (!profile) return Log::Warning("Trying to push null data. No-go.");
    if (!Profile().IsFacebookLinked()) return;
    if (!ParseClient::Instance().CurrentUser()) return RenewSessionAndPush();

    // Set before the copy is made, so that the uploaded profile names this device.
    profile->lastsyncDevice = GameManager::Instance().DeviceID();
    const CloudDataModel copy(*profile, *Profile().FacebookUserId(), Facebook().UserDisplayName);
    const auto answered = [](bool succeeded) {
        // Takes back the flag that is set below as soon as the call is sent, which relies on the
        // answer arriving after this method has returned. The push time is not taken back, so an
        // unforced retry waits for the interval.
        if (!succeeded) Profile().isCloudDataSaved = false;
    };
    Utils::CallParseFunctionChecked("UpdatePlayerData", Json::Object({{"jsonData", copy.ToJson()}}),
                                    answered);
    lastTimePushData = now;
    Profile().isCloudDataSaved = true;
}

// No screen offers a linked player a login, so without this a lapsed session would end the pushes for good.
void CloudSync::RenewSessionAndPush() {
    SignInToBackend(Guard([this](const ParseReply& reply) {
        // Forced, because the call that led here had passed the interval test or was forced
        // itself. After a fault nothing is pushed until SaveCloudUserData() is called again.
        if (!reply.IsFaulted()) SaveCloudUserData(true);
    }));
}

}  // namespace Tovrenix::Melodrift
