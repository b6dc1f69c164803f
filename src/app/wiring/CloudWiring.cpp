/*
 * Joins the profile, the Facebook manager and cloud sync without direct calls between them. The
 * profile sees Facebook through the LinkedAccount interface and asks for a cloud save by signal,
 * and received Facebook data goes to cloud sync by another.
 */
#include "app/wiring/CloudWiring.h"

#include "analytics/AnalyticsHelper.h"
#include "profile/ProfileHelper.h"
#include "services/cloud/CloudSync.h"
#include "services/facebook/FacebookManager.h"

namespace Tovrenix::Melodrift {
namespace {

class FacebookAccount : public LinkedAccount {
public:
    // Without an access token there is no user id, so nullopt stands for an account that is not
    // linked.
    std::optional<std::string> UserId() const override {
        const auto& token = FacebookManager::Instance().CurrentAccessToken();
        return token ? std::optional(token->userId) : std::nullopt;
    }
    std::string Email() const override { return FacebookManager::Instance().UserEmail; }
    void FetchProfileAndFriends() override {
        FacebookManager::Instance().InitProfileInfo();
        FacebookManager::Instance().LoadFriends();
    }
};

}  // namespace

void WireCloud() {
    FacebookManager& facebook = FacebookManager::Instance();
    CloudSync& cloud = CloudSync::Instance();
    ProfileHelper::Instance().account = std::make_unique<FacebookAccount>();
    ProfileHelper::Instance().onPushDue.Connect(&cloud, &CloudSync::SaveCloudUserData);
    facebook.onUserDataReceived.Connect(&cloud, &CloudSync::OnFacebookUserDataReceived);

    // The captured reference is to the singleton, and the values are read at each call, not at
    // wiring time.
    AnalyticsHelper::Instance().context.facebook = [&facebook] {
        return AnalyticsContext::Facebook{facebook.IsInitialized(), facebook.loginPlace,
                                          facebook.incentiveTextChoice};
    };
}

}  // namespace Tovrenix::Melodrift
