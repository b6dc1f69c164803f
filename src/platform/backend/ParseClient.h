#pragma once

#include <functional>

#include "engine/base/DateTime.h"
#include "engine/base/Owner.h"
#include "platform/Json.h"

namespace Tovrenix {

struct ParseReply {
    /// Empty on success.
    std::string error;
    Json value;

    bool IsFaulted() const { return !error.empty(); }
};

struct ParseUser {
    std::string objectId;
    /// A secret.
    std::string sessionToken;
};

/// The backend: users, stored objects and cloud functions over the Parse REST protocol. Every callback is
/// optional, and comes exactly once, on the main thread in a later frame. Without a server all calls fail.
class ParseClient : public Owner {
public:
    using OnReply = std::function<void(const ParseReply&)>;

    static ParseClient& Instance();

    /// Also brings back the user who was signed in on the last run.
    void Initialize(std::string applicationId, std::string serverUrl, std::string clientKey);

    const std::optional<ParseUser>& CurrentUser() const { return user; }
    /// A failed sign-in leaves the current user as it is.
    void LogIn(std::string userName, std::string password, OnReply onReply = {});
    void LogInWithFacebook(std::string userId, std::string accessToken, DateTime expiresUtc, OnReply onReply);
    void LogOut();

    /// The reply's value is the function's result.
    void CallFunction(std::string_view name, const Json& parameters, OnReply onReply);

    void CreateObject(std::string_view className, const Json& fields, OnReply onReply = {});
    void UpdateObject(std::string_view className, std::string_view objectId, const Json& fields,
                      OnReply onReply = {});
    /// The reply's value is the first object, with its "objectId", whose field has the value; null for none.
    void FindFirst(std::string_view className, std::string field, Json value, OnReply onReply);
    /// A field value for `UpdateObject` that adds to the stored number.
    static Json Increment(int amount);

private:
    void Send(std::string method, const std::string& path, const Json& body, OnReply onReply);
    void SignIn(const std::string& path, const Json& credentials, OnReply onReply);
    void SetUser(std::optional<ParseUser> signedIn);

    std::string applicationId;
    std::string serverUrl;
    std::string clientKey;
    std::optional<ParseUser> user;
};

}  // namespace Tovrenix
