/*
 * Turns the save file into one of four states: reading is tried up to three times, while
 * deciphering and parsing run once, on bytes already in memory.
 */
#include "profile/SavedProfile.h"

#include <cerrno>
#include <cstring>

#include "core/files/FileUtilities.h"
#include "engine/base/Log.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

/// A read that fails for a moment, as a busy or flaky card may make it, is worth asking again.
constexpr int ReadAttempts = 3;

}  // namespace

SavedProfile ReadSavedProfile() {
    const std::string_view name = ProfileHelper::USER_DATA_FILE;
    std::optional<std::string> bytes;
    std::string failure;
    for (int attempt = 0; attempt < ReadAttempts; ++attempt) {
        if (!FileUtilities::IsFileExist(name)) return {};
        bytes = FileUtilities::LoadFile(name);
        if (bytes) break;
        // Taken before the logging below, because errno is overwritten by whatever library call
        // fails next.
        failure = std::strerror(errno);
        Log::Warning("Could not read {}: {}", FileUtilities::GetWritablePath(name), failure);
    }
    if (!bytes) return {.state = SavedProfile::State::Unreadable, .failure = failure};

    const auto text = FileUtilities::Decipher(std::move(*bytes), FileUtilities::LocalFilePassword());
    // A failed decipher and text that is no profile both leave this empty, and so end as Damaged.
    std::optional<UserDataModel> profile = text ? UserDataModel::FromJson(*text) : std::nullopt;
    if (!profile) return {.state = SavedProfile::State::Damaged};
    return {.state = SavedProfile::State::Read, .profile = std::move(profile)};
}

}  // namespace Tovrenix::Melodrift
