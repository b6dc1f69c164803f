#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "platform/http/HttpClient.h"

namespace Tovrenix {

struct AccessToken {
    std::string userId;
    /// A secret.
    std::string tokenString;
    DateTime expiresUtc;
    std::vector<std::string> permissions;
};

struct FacebookResult {
    std::string rawResult;
    /// Empty on success.
    std::string error;
    bool cancelled = false;
};

/// What the game needs of Facebook's kit. Answers come once, on the main thread.
class FacebookSdk {
public:
    using OnResult = std::function<void(const FacebookResult&)>;

    virtual ~FacebookSdk() = default;

    /// Starts the kit, and brings back the login of an earlier run.
    virtual void Init(std::function<void()> onComplete) = 0;
    virtual bool IsInitialized() const = 0;
    /// Nothing while nobody is logged in.
    virtual const std::optional<AccessToken>& CurrentAccessToken() const = 0;

    /// Asks the player to log in, if need be, and to grant the permissions.
    virtual void LogIn(const std::vector<std::string>& permissions, OnResult onResult) = 0;
    virtual void LogOut() = 0;

    /// Graph requests as the logged-in user, by relative path and query.
    virtual void Get(std::string_view query, OnResult onResult) = 0;
    virtual void Post(std::string_view query, std::vector<HttpFormField> form, OnResult onResult) = 0;
};

}  // namespace Tovrenix
