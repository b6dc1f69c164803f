#pragma once

#include <optional>
#include <string>

namespace Tovrenix::Melodrift {

/// What the profile needs of the player's Facebook account.
class LinkedAccount {
public:
    virtual ~LinkedAccount() = default;

    /// The user id of the access token; nothing without a token.
    virtual std::optional<std::string> UserId() const = 0;
    /// Empty until the account's details have arrived.
    virtual std::string Email() const = 0;
    /// Starts to fetch the account's details and friends.
    virtual void FetchProfileAndFriends() = 0;
};

}  // namespace Tovrenix::Melodrift
