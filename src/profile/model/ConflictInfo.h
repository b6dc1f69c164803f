#pragma once

#include <functional>

#include "profile/model/UserDataModel.h"

namespace Tovrenix::Melodrift {

/// Two profiles that differ, for the player to choose between.
struct ConflictInfo {
    UserDataModel localSave;
    UserDataModel cloudSave;
    /// Takes the cloud profile when the player keeps that one, and nothing for the local one.
    std::function<void(std::optional<UserDataModel>)> onConfirm;
    /// A change of screen has closed the popup before the player chose.
    std::function<void()> onUnanswered;
};

}  // namespace Tovrenix::Melodrift
