#pragma once

#include "profile/model/UserDataModel.h"

namespace Tovrenix::Melodrift {

/// The save file as it is on disk.
struct SavedProfile {
    enum class State {
        /// Nothing was ever saved.
        None,
        /// The file is there, but the system failed to read it even when asked again. What it holds may be
        /// good, so it is neither a save to replace nor the absence of one.
        Unreadable,
        /// Read whole, but it does not decipher or is not a profile.
        Damaged,
        Read,
    };

    State state = State::None;
    /// When read.
    std::optional<UserDataModel> profile;
    /// When unreadable: the system's reason.
    std::string failure;
};

/// Reads "userdata", and again after a failed read.
SavedProfile ReadSavedProfile();

}  // namespace Tovrenix::Melodrift
