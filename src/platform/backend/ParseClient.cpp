/*
 * Turns sign-ins, object calls and cloud functions into HTTP requests, and the answers into
 * replies. The public methods build a path and a JSON body, and Send adds the keys and the current
 * session. The answer goes through ReplyOf, may end the session, and then reaches the callback,
 * for some calls by way of Picking. The signed-in user is shared state: SetUser changes it in
 * memory and in the secret file together, while SignIn lifts it out during one Send. Initialize
 * has to come first, since requests without a server address fail.
 */
#include "platform/backend/ParseClient.h"

#include <fmt/core.h>

#include "engine/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/SecretFile.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Network.h"

namespace Tovrenix {
namespace {

constexpr std::string_view UserFile = "backend_user";
constexpr int InvalidSessionCode = 209;

// Both fields must be filled, so a user taken from here has a session token that is not empty. The
// comparison of tokens in Send relies on this.
std::optional<ParseUser> UserIn(const Json& json) {
    ParseUser user{json["objectId"].AsString(), json["sessionToken"].AsString()};
    if (user.objectId.empty() || user.sessionToken.empty()) return std::nullopt;
    return user;
}

// The server's own message replaces the general one: "HTTP status 404" with a body whose error is
// "Object not found" yields "Object not found". An error field in an otherwise successful answer
// does not make it a failure.
ParseReply ReplyOf(const HttpResponse& response) {
    Json body = Json::Parse(response.body).value_or(Json());
    std::string error = response.error;
    if (!error.empty() && !body["error"].AsString().empty()) error = body["error"].AsString();
    if (error.empty() && !body.IsObject()) error = "The answer is not a JSON object";
    return {std::move(error), std::move(body)};
}

/// Passes on only the part of a successful reply that `pick` chooses.
ParseClient::OnReply Picking(Json (*pick)(const Json&), ParseClient::OnReply onReply) {
    return [pick, onReply = std::move(onReply)](const ParseReply& reply) {
        if (onReply) onReply({reply.error, reply.IsFaulted() ? Json() : pick(reply.value)});
    };
}

std::string ClassPath(std::string_view className) {
    return "classes/" + Network::PercentEncode(className);
}

}  // namespace

ParseClient& ParseClient::Instance() {
    return App().services.Get<ParseClient>();
}

void ParseClient::Initialize(std::string id, std::string url, std::string key) {
    applicationId = std::move(id);
    serverUrl = std::move(url);
    clientKey = std::move(key);
    // Paths are appended directly, so host/parse has to become host/parse/. An empty address stays
    // empty, because Send tests for that.
    if (!serverUrl.empty() && !serverUrl.ends_with('/')) serverUrl += '/';
    user = UserIn(SecretFile::Load(UserFile));
}

void ParseClient::LogIn(std::string userName, std::string password, OnReply onReply) {
    SignIn("login", Json::Object({{"username", std::move(userName)}, {"password", std::move(password)}}),
           std::move(onReply));
}

void ParseClient::LogInWithFacebook(std::string userId, std::string accessToken, DateTime expiresUtc,
                                    OnReply onReply) {
    // The space between day and time becomes a T, and the suffix adds zero milliseconds and the
    // mark for UTC, as ISO 8601 writes it.
    const Json facebook =
        Json::Object({{"id", std::move(userId)},
                      {"access_token", std::move(accessToken)},
                      {"expiration_date", Strings::ReplaceAll(expiresUtc.ToText(), " ", "T") + ".000Z"}});
    SignIn("users", Json::Object({{"authData", Json::Object({{"facebook", facebook}})}}), std::move(onReply));
}

void ParseClient::LogOut() {
    // This must come before the user is cleared, because Send copies the session token at once.
    // The local sign-out does not depend on the answer.
    if (user) Send("POST", "logout", Json::Object(), {});
    SetUser(std::nullopt);
}

void ParseClient::CallFunction(std::string_view name, const Json& parameters, OnReply onReply) {
    Send("POST", "functions/" + Network::PercentEncode(name),
         parameters.IsObject() ? parameters : Json::Object(),
         Picking([](const Json& body) { return body["result"]; }, std::move(onReply)));
}

void ParseClient::CreateObject(std::string_view className, const Json& fields, OnReply onReply) {
    Send("POST", ClassPath(className), fields, std::move(onReply));
}

void ParseClient::UpdateObject(std::string_view className, std::string_view objectId, const Json& fields,
                               OnReply onReply) {
    Send("PUT", ClassPath(className) + "/" + Network::PercentEncode(objectId), fields, std::move(onReply));
}

void ParseClient::FindFirst(std::string_view className, std::string field, Json value, OnReply onReply) {
    const std::string where = Json::Object({{std::move(field), std::move(value)}}).Dump();
    // The condition is JSON inside a query, so it must be encoded: {"level":3} becomes
    // %7B%22level%22%3A3%7D.
    Send("GET", fmt::format("{}?limit=1&where={}", ClassPath(className), Network::PercentEncode(where)), {},
         Picking([](const Json& body) { return body["results"][0]; }, std::move(onReply)));
}

Json ParseClient::Increment(int amount) {
    return Json::Object({{"__op", "Increment"}, {"amount", amount}});
}

void ParseClient::SignIn(const std::string& path, const Json& credentials, OnReply onReply) {
    // Sent without the present session, which may have lapsed or be another account's.
    std::optional<ParseUser> present = std::exchange(user, std::nullopt);
    Send("POST", path, credentials, [this, onReply = std::move(onReply)](const ParseReply& reply) {
        // An answer without an error can still lack the id or the token. That counts as a failed
        // sign-in too, and the present user stays.
        const auto signedIn = reply.IsFaulted() ? std::nullopt : UserIn(reply.value);
        if (signedIn) SetUser(signedIn);
        if (onReply)
            onReply(signedIn || reply.IsFaulted() ? ParseReply{reply.error}
                                                  : ParseReply{"The answer names no user"});
    });
    // Send has already built its headers, and the reply comes in a later frame, so this cannot
    // overwrite the user whom a successful sign-in sets.
    user = std::move(present);
}

void ParseClient::Send(std::string method, const std::string& path, const Json& body, OnReply onReply) {
    HttpRequest request{.url = serverUrl.empty() ? "" : serverUrl + path, .method = std::move(method)};
    request.headers = {"X-Parse-Application-Id: " + applicationId, "X-Parse-Windows-Key: " + clientKey,
                       "X-Parse-Revocable-Session: 1", "Content-Type: application/json"};
    // Kept for the answer: a late refusal of session A must not sign out a user who has got
    // session B since. A guest's request keeps an empty text, which matches no user.
    const std::string session = user ? user->sessionToken : "";
    if (user) request.headers.push_back("X-Parse-Session-Token: " + session);
    if (!body.IsNull()) request.body = body.Dump();

    HttpClient::Instance().Send(
        std::move(request),
        Guard([this, path, session, onReply = std::move(onReply)](const HttpResponse& response) {
            const ParseReply reply = ReplyOf(response);
            // Without a server each call would add a warning. The query is cut off because it
            // holds the values searched for.
            if (reply.IsFaulted() && !serverUrl.empty())
                Log::Warning("Backend call failed: {}: {}", path.substr(0, path.find('?')), reply.error);
            // The server refuses every call that carries a lapsed session, even those open to guests.
            if (reply.value["code"].AsInt() == InvalidSessionCode && user && user->sessionToken == session)
                SetUser(std::nullopt);
            // Comes last, so that the callback already finds the user cleared if the session has
            // lapsed.
            if (onReply) onReply(reply);
        }));
}

void ParseClient::SetUser(std::optional<ParseUser> signedIn) {
    user = std::move(signedIn);
    SecretFile::Save(
        UserFile,
        user ? Json::Object({{"objectId", user->objectId}, {"sessionToken", user->sessionToken}}) : Json());
}

}  // namespace Tovrenix
