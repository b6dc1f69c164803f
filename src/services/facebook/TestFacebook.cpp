/*
 * Plays the part of the Facebook kit over plain HTTP. LogIn opens a sheet, fills it with accounts
 * from the server and trades the chosen one for a token, which is held in memory and saved so that
 * Init can restore it in the next run. Requests go through Send, which adds the held token.
 */
#include "services/facebook/TestFacebook.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"
#include "platform/DeploymentSettings.h"
#include "platform/SecretFile.h"
#include "services/facebook/TestLoginSheet.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view TokenFile = "facebook_token";

/// Nothing for a token that is incomplete or has expired.
std::optional<AccessToken> TokenIn(const Json& json) {
    AccessToken token{json["user_id"].AsString(), json["access_token"].AsString(),
                      DateTime{json["expires_at_ms"].AsInt64()}};
    for (const Json& permission : json["permissions"].Items())
        token.permissions.push_back(permission.AsString());
    // The token has to outlast the present moment: one that expires exactly now is already
    // refused.
    if (token.userId.empty() || token.tokenString.empty() || token.expiresUtc <= App().clock.UtcNow())
        return std::nullopt;
    return token;
}

}  // namespace

void TestFacebook::Init(std::function<void()> onComplete) {
    // Without a usable saved token the kit still counts as initialized, just with nobody logged
    // in.
    token = TokenIn(SecretFile::Load(TokenFile));
    initialized = true;
    // Called last, so that code run from here already finds the kit initialized and the token
    // restored.
    onComplete();
}

void TestFacebook::LogIn(const std::vector<std::string>& permissions, OnResult onResult) {
    const bool toPublish = std::ranges::count(permissions, "publish_actions") > 0;
    auto& sheet = App().stage.Root().Add<TestLoginSheet>(Place::Fill(), toPublish);
    sheet.onCancelled.Connect(*this, [onResult] { onResult({.cancelled = true}); });
    // The permissions and the callback are captured by value, because the player chooses long
    // after LogIn has returned and its reference parameters may be gone.
    sheet.onChosen.Connect(
        *this, [=, this](const std::string& userId) { RequestToken(userId, permissions, onResult); });
    // The handler holds a reference to the sheet, so the guard comes from the sheet itself: a
    // reply after the sheet is gone must not reach it.
    Get("test-accounts",
        sheet.Guard([this, &sheet](const FacebookResult& result) { OfferAccounts(sheet, result); }));
}

void TestFacebook::OfferAccounts(TestLoginSheet& sheet, const FacebookResult& result) const {
    std::vector<TestLoginSheet::Account> accounts;
    const Json reply = Json::Parse(result.rawResult).value_or(Json());
    // While a token is held, its own account is the one offered. A request for more permissions
    // thus cannot switch the player to another account.
    for (const Json& account : reply["data"].Items())
        if (!token || token->userId == account["id"].AsString())
            accounts.push_back({account["id"].AsString(), account["name"].AsString()});
    sheet.Offer(accounts);
}

void TestFacebook::RequestToken(const std::string& userId, std::vector<std::string> permissions,
                                OnResult onResult) {
    // Permissions already held are asked for again, so the new token does not lose them. Asking
    // for "publish_actions" while holding "email" sends the scope "publish_actions,email".
    if (token) permissions.insert(permissions.end(), token->permissions.begin(), token->permissions.end());
    const auto onAnswer = [this, onResult](const FacebookResult& result) {
        // Both failure paths return before the assignment, so a failed request leaves the earlier
        // token in force.
        if (!result.error.empty()) return onResult(result);
        const Json reply = Json::Parse(result.rawResult).value_or(Json());
        const auto granted = TokenIn(reply);
        if (!granted) return onResult({.error = "The answer holds no access token"});
        token = granted;
        // The reply is saved as it came, because Init reads it back with the same TokenIn.
        SecretFile::Save(TokenFile, reply);
        onResult(result);
    };
    Post("test-login", {{"user_id", userId}, {"scope", Strings::Join(permissions, ",")}}, Guard(onAnswer));
}

void TestFacebook::LogOut() {
    token.reset();
    // Overwrites the saved token too; otherwise the next Init would log the player in again.
    SecretFile::Save(TokenFile, nullptr);
}

void TestFacebook::Get(std::string_view query, OnResult onResult) {
    Send({}, query, std::move(onResult));
}

void TestFacebook::Post(std::string_view query, std::vector<HttpFormField> form, OnResult onResult) {
    Send({.method = "POST", .form = std::move(form)}, query, std::move(onResult));
}

void TestFacebook::Send(HttpRequest request, std::string_view query, OnResult onResult) const {
    // Callers write both "/me?fields=..." and "me/photos". Dropping a leading slash leaves exactly
    // one between host and query.
    if (query.starts_with('/')) query.remove_prefix(1);
    if (const std::string& host = DeploymentSettings::Instance().Get("graphURL"); !host.empty())
        request.url = fmt::format("{}/{}", host, query);
    // Read at the time of sending, so a "test-login" request made while logged in carries the
    // earlier token.
    if (token) request.headers = {"Authorization: Bearer " + token->tokenString};
    HttpClient::Instance().Send(std::move(request), [onResult](const HttpResponse& response) {
        onResult({response.body, response.error});
    });
}

}  // namespace Tovrenix::Melodrift
