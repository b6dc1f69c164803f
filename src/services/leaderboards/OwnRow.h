#pragma once

#include <string>

/// The id and the name that the player's own rows carry on every leaderboard.
namespace Tovrenix::Melodrift::OwnRow {

/// Empty for a guest.
std::string UserId();
/// Empty while Facebook has not yet told the name of a player who is logged in.
std::string UserName();

}  // namespace Tovrenix::Melodrift::OwnRow
