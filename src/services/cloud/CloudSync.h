#pragma once

#include "core/Singleton.h"
#include "profile/model/UserDataModel.h"

namespace Tovrenix {
class Json;
}

namespace Tovrenix::Melodrift {

struct CallbackFromFacebook;

/// Links the profile to its copy in the cloud: the login (Facebook, the backend, the copy) and the pushes.
/// Nothing is merged; when the two differ the player takes one of them whole.
class CloudSync : public Singleton<CloudSync> {
public:
    /// Settings-store key: the backend version for which this device last signed in again.
    static constexpr std::string_view PARSE_VERSION = "Parse version";

    /// At start-up, before the profile is loaded.
    void SignInAgainForNewBackend();

    /// Ignored during a login. Each login ends with `LoginFinished`, and `UserDataLinked` follows on success.
    void LoginFacebook();
    bool IsLoggingIn() const { return isLoggingIn; }
    void LogoutFacebook();
    void UnlinkUserData();
    /// Copies the account's name and e-mail into the profile.
    void OnFacebookUserDataReceived();

    /// Pushes a linked profile; unless forced, only when the last push is `timeSyncData` seconds old.
    void SaveCloudUserData(bool force);

private:
    void OnFBLoggedIn(const CallbackFromFacebook& result);
    void LoginWithParse();
    void OnParseUserInitialized(bool isFaulted);
    void OnCloudDataReceived(const Json& reply);
    void SolveUserDataConflict(std::optional<UserDataModel> cloudData);
    void UpdateUserDataFromCloud(UserDataModel cloudData);
    void LinkUserData();
    void OnLoginFinished();
    void RenewSessionAndPush();

    bool isLoggingIn = false;
    /// Game time
    double lastTimePushData = 0;
};

}  // namespace Tovrenix::Melodrift
