/*
 * Derives the player's id and name from the profile and Facebook, so that rows built in different
 * places agree.
 */
#include "services/leaderboards/OwnRow.h"

#include "engine/text/Text.h"
#include "profile/ProfileHelper.h"
#include "services/facebook/FacebookManager.h"

namespace Tovrenix::Melodrift::OwnRow {

std::string UserId() {
    return ProfileHelper::Instance().FacebookUserId().value_or("");
}

std::string UserName() {
    // A guest has no Facebook name, so a text key supplies one.
    return UserId().empty() ? Text::Key("225").Resolve() : FacebookManager::Instance().UserDisplayName;
}

}  // namespace Tovrenix::Melodrift::OwnRow
