#include "services/shop/PurchaseLedger.h"

#include <algorithm>

#include "core/files/FileUtilities.h"
#include "engine/base/Log.h"
#include "profile/SavedProfile.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::ptrdiff_t MostEntriesKept = 64;
constexpr int NoSave = 0;
/// Of an entry paid while the save file could not be read. It counts as saved at the next start, once there
/// is a save: the payment may then be lost, but it is not made twice.
constexpr int NotRead = -1;

/// Of the file: the profile in memory also counts the saves that failed. Nothing when the file is there but
/// cannot be read, which says nothing of what reached it.
std::optional<int> SaveVersionOnDisk() {
    const SavedProfile saved = ReadSavedProfile();
    if (saved.state == SavedProfile::State::Unreadable) return std::nullopt;
    return saved.profile ? saved.profile->dataVersion : NoSave;
}

}  // namespace

void PurchaseLedger::Entry::MapFields(JsonFields& map) {
    map("transactionId", transactionId)("saveVersion", saveVersion);
}

void PurchaseLedger::Load() {
    if (!FileUtilities::IsFileExist(FileName)) return;
    entries = FileUtilities::DeserializeObjectFromFile<std::vector<Entry>>(FileName, "")
                  .value_or(std::vector<Entry>());
    if (std::ssize(entries) > MostEntriesKept)
        entries.erase(entries.begin(), entries.end() - MostEntriesKept);

    const std::optional<int> version = SaveVersionOnDisk();
    // The profile will not load either, and the game stops. Should it load after all, an unsaved payment
    // counts as paid: lost, rather than paid twice.
    if (!version) return Log::Warning("The payments stay as they are: the profile cannot be read");
    const auto isUnsaved = [&](const Entry& entry) {
        return *version == NoSave || entry.saveVersion == *version;
    };
    // Left in the file, an unsaved payment would count as saved after any other save.
    if (std::erase_if(entries, isUnsaved) > 0 && !Store()) FileUtilities::DeleteFile(FileName);
}

bool PurchaseLedger::Contains(const std::string& transactionId) const {
    return std::ranges::count(entries, transactionId, &Entry::transactionId) > 0;
}

void PurchaseLedger::Add(const std::string& transactionId) {
    entries.push_back({transactionId, SaveVersionOnDisk().value_or(NotRead)});
    Store();
}

bool PurchaseLedger::Store() const {
    return FileUtilities::SerializeObjectToFile(entries, FileName, "");
}

}  // namespace Tovrenix::Melodrift
