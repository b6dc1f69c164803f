#pragma once

#include "platform/facebook/FacebookSdk.h"

namespace Tovrenix::Melodrift {

class TestLoginSheet;

/// Stands in for Facebook's kit. The player picks one of the test accounts of the Graph stand-in that the
/// deployment setting "graphURL" names, and Graph requests go there over HTTP.
class TestFacebook : public FacebookSdk, public Owner {
public:
    void Init(std::function<void()> onComplete) override;
    bool IsInitialized() const override { return initialized; }
    const std::optional<AccessToken>& CurrentAccessToken() const override { return token; }
    void LogIn(const std::vector<std::string>& permissions, OnResult onResult) override;
    void LogOut() override;
    void Get(std::string_view query, OnResult onResult) override;
    void Post(std::string_view query, std::vector<HttpFormField> form, OnResult onResult) override;

private:
    void OfferAccounts(TestLoginSheet& sheet, const FacebookResult& accounts) const;
    void RequestToken(const std::string& userId, std::vector<std::string> permissions, OnResult onResult);
    void Send(HttpRequest request, std::string_view query, OnResult onResult) const;

    bool initialized = false;
    std::optional<AccessToken> token;
};

}  // namespace Tovrenix::Melodrift
