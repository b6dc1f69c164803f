#pragma once

#include "core/Singleton.h"
#include "platform/facebook/FacebookSdk.h"

namespace Tovrenix::Melodrift {

struct CallbackFromFacebook {
    enum Code {
        Success = 1,
        EmptyReply = -1,
        Cancelled = -100,
        LoginFailed = -101,
        NoPublishResult = -103,
        PublishFailed = -104,
    };

    Code result_code;
    std::optional<FacebookResult> result;
};

/// The game's one gateway to Facebook. What it has read stays for the run, also after a logout. Screens start
/// a login through `CloudSync::LoginFacebook`.
class FacebookManager : public Singleton<FacebookManager> {
public:
    using Callback = std::function<void(const CallbackFromFacebook&)>;

    FacebookManager();

    void Init();
    bool IsInitialized() const { return sdk.IsInitialized(); }
    /// Starts the kit when that has not happened yet.
    bool IsLogin();
    const std::optional<AccessToken>& CurrentAccessToken() const { return sdk.CurrentAccessToken(); }

    /// These two share one callback slot: a later request replaces the earlier callback.
    void FBLogin(Callback callback);
    void RequestPublishAction(Callback callback);
    bool CheckHavePublishActionPermision() const;
    void FBLogout() { sdk.LogOut(); }

    void InitProfileInfo(FacebookSdk::OnResult callback = {});
    /// Ends with `FriendsLoaded`, whatever the outcome.
    void LoadFriends();
    /// User ids; empty before the reply and after a failure.
    const std::vector<std::string>& Friends() const { return m_friends; }
    bool HasFriends() const { return !m_friends.empty(); }

    /// Posts a PNG picture to the player's photos, a second from now.
    void ShareFeedWithScreenShot(std::string message, std::string screenshot,
                                 std::function<void(bool)> callback);

    bool IsUserInfoAvailable = false;
    std::string UserDisplayName;
    std::string UserEmail;
    std::string AvatarURL;
    std::string CoverURL;
    /// For analytics: set both before starting a login.
    std::string loginPlace = "Home";
    std::string incentiveTextChoice = "Old";

    /// After each profile reply, once `IsUserInfoAvailable` is true.
    Signal<> onUserDataReceived;

private:
    void CallbackFBLogin(const std::optional<FacebookResult>& result);
    void CallbackPublishAction(const std::optional<FacebookResult>& result);
    void Answer(CallbackFromFacebook::Code code, const std::optional<FacebookResult>& result) const;
    void ReadProfile(const std::string& rawResult);
    void ReadFriends(const FacebookResult& result);

    FacebookSdk& sdk;
    Callback callbackLogin;
    std::vector<std::string> m_friends;
};

}  // namespace Tovrenix::Melodrift
