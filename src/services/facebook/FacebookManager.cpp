/*
 * Passes the game's Facebook requests to the kit and turns the replies into result codes, profile
 * fields and a list of friends. Login and publish requests both store a callback, map the kit's
 * result to a code and finish in Answer. A successful login also asks for the profile, but Answer
 * does not wait for that reply; screens learn of it through onUserDataReceived.
 */
#include "services/facebook/FacebookManager.h"

#include <algorithm>

#include "core/Helpers.h"
#include "core/bus/MessageBus.h"
#include "engine/base/Log.h"
#include "platform/Json.h"
#include "platform/analytics/AnalyticsSinks.h"
#include "services/facebook/TestFacebook.h"

namespace Tovrenix::Melodrift {
namespace {

using enum CallbackFromFacebook::Code;

constexpr Wait PostDelay = Seconds(1);

// A kit that is already registered wins. Otherwise the test kit is registered as the service, so a
// later lookup finds the same instance.
FacebookSdk& ProvidedSdk() {
    if (auto* provided = App().services.Find<FacebookSdk>()) return *provided;
    return App().services.Provide<FacebookSdk>(std::make_shared<TestFacebook>());
}

void ActivateApp() {
    FacebookAppEvents::Instance().LogAppEvent("fb_mobile_activate_app", {});
}

// The order of the checks decides the code: a result with both an error and the cancelled flag is
// LoginFailed, not Cancelled. An empty reply without either is EmptyReply.
CallbackFromFacebook::Code LoginCode(const std::optional<FacebookResult>& result) {
    if (!result) {
        Log::Info("#101 Null Response");
        return LoginFailed;
    }
    if (!result->error.empty()) {
        Log::Info("#102 Error Response: {}", result->error);
        return LoginFailed;
    }
    if (result->cancelled) {
        Log::Info("#100 Cancelled Response: {}", result->rawResult);
        return Cancelled;
    }
    return result->rawResult.empty() ? EmptyReply : Success;
}

// Same order as LoginCode, but a missing result and an error get separate codes, -103 and -104,
// where a login folds both into -101.
CallbackFromFacebook::Code PublishCode(const std::optional<FacebookResult>& result) {
    if (!result) {
        Log::Info("#103 Null Response");
        return NoPublishResult;
    }
    if (!result->error.empty()) {
        Log::Error("#104 Error Response: {}", result->error);
        return PublishFailed;
    }
    if (result->cancelled) {
        Log::Info("Cancelled Response: {}", result->rawResult);
        return Cancelled;
    }
    if (!result->rawResult.empty()) return Success;
    Log::Info("Empty Response");
    return EmptyReply;
}

}  // namespace

FacebookManager::FacebookManager() : sdk(ProvidedSdk()) {}

void FacebookManager::Init() {
    if (sdk.IsInitialized())
        ActivateApp();
    else
        sdk.Init(ActivateApp);
}

bool FacebookManager::IsLogin() {
    // The kit may finish starting after this call, and a saved token may then not count until a
    // later call. The test kit finishes inside Init, so its restored token counts at once.
    if (!sdk.IsInitialized()) Init();
    return CurrentAccessToken().has_value();
}

void FacebookManager::FBLogin(Callback callback) {
    // The callback is stored before the check, so that a kit that has not started still gives this
    // caller an answer: LoginFailed, from within the call.
    callbackLogin = std::move(callback);
    if (!sdk.IsInitialized()) return CallbackFBLogin(std::nullopt);
    sdk.LogIn({"email", "public_profile", "user_friends"},
              Guard([this](const FacebookResult& result) { CallbackFBLogin(result); }));
}

void FacebookManager::RequestPublishAction(Callback callback) {
    // An empty callback leaves the slot as it is, and the callback of the earlier request then
    // receives the publish result.
    if (callback) callbackLogin = std::move(callback);
    if (!sdk.IsInitialized()) return CallbackPublishAction(std::nullopt);
    sdk.LogIn({"publish_actions"},
              Guard([this](const FacebookResult& result) { CallbackPublishAction(result); }));
}

void FacebookManager::CallbackFBLogin(const std::optional<FacebookResult>& result) {
    const CallbackFromFacebook::Code code = LoginCode(result);
    // The request goes out before the answer is given, so the profile fields may still be the old
    // ones when the login callback runs.
    if (code == Success) InitProfileInfo();
    Answer(code, result);
}

void FacebookManager::CallbackPublishAction(const std::optional<FacebookResult>& result) {
    Answer(PublishCode(result), result);
}

void FacebookManager::Answer(CallbackFromFacebook::Code code,
                             const std::optional<FacebookResult>& result) const {
    // A copy, because the callback may start a request that takes the slot.
    if (const Callback callback = callbackLogin) callback({code, result});
}

bool FacebookManager::CheckHavePublishActionPermision() const {
    const auto& token = CurrentAccessToken();
    // Looks at the permissions of the token in hand and sends no request.
    if (token && std::ranges::count(token->permissions, "publish_actions") > 0) return true;
    Log::Error("Don't have publish_actions permission");
    return false;
}

void FacebookManager::InitProfileInfo(FacebookSdk::OnResult callback) {
    sdk.Get("/me?fields=name,picture,email,cover", Guard([this, callback](const FacebookResult& result) {
                // The fields are filled first, then the signal goes out, and the caller's callback
                // comes last, so both listeners see the new values. The callback also runs after
                // an error.
                if (result.error.empty()) ReadProfile(result.rawResult);
                if (IsUserInfoAvailable) onUserDataReceived.Emit();
                Helpers::CallbackWithValue(callback, result);
            }));
}

void FacebookManager::ReadProfile(const std::string& rawResult) {
    // A reply that does not parse becomes an empty Json and changes nothing. Parts that are absent
    // keep their earlier values: name and e-mail through the Has test, the two addresses by
    // passing the present value as the default.
    const Json profile = Json::Parse(rawResult).value_or(Json());
    if (profile.Has("name")) UserDisplayName = profile["name"].AsString();
    if (profile.Has("email")) UserEmail = profile["email"].AsString();
    AvatarURL = profile["picture"]["data"]["url"].AsString(AvatarURL);
    CoverURL = profile["cover"]["source"].AsString(CoverURL);
    // One of the four keys is enough, and the flag is only ever raised here, so a later poor reply
    // does not take it back.
    for (const char* key : {"name", "email", "picture", "cover"}) IsUserInfoAvailable |= profile.Has(key);
}

void FacebookManager::LoadFriends() {
    // Clearing now keeps old friends from showing during the wait. ReadFriends clears again,
    // because two overlapping requests would otherwise append both of their lists.
    m_friends.clear();
    sdk.Get("me/friends?fields=id,name", Guard([this](const FacebookResult& result) {
                ReadFriends(result);
                MessageBus::Annouce({MessageBusType::FriendsLoaded});
            }));
}

void FacebookManager::ReadFriends(const FacebookResult& result) {
    if (result.cancelled || !result.error.empty()) return Log::Error("Error:{}", result.error);
    m_friends.clear();
    const Json reply = Json::Parse(result.rawResult).value_or(Json());
    if (!reply["data"].IsArray())
        return Log::Error("Exception query friend facebook:the reply holds no list");
    // Entries whose id is not a string are skipped, and the rest of the list is still taken.
    for (const Json& entry : reply["data"].Items())
        if (entry["id"].IsString()) m_friends.push_back(entry["id"].AsString());
}

void FacebookManager::ShareFeedWithScreenShot(std::string message, std::string screenshot,
                                              std::function<void(bool)> callback) {
    std::vector<HttpFormField> form{{"image", std::move(screenshot), "tovrenix.png"},
                                    {"message", std::move(message)}};
    // The form moves into the delayed call, which therefore owns the picture until it is posted.
    App().timing.After(*this, PostDelay, [this, form = std::move(form), callback] {
        sdk.Post("me/photos", form, [callback](const FacebookResult& result) {
            Helpers::CallbackWithValue(callback, result.error.empty());
        });
    });
}

}  // namespace Tovrenix::Melodrift
