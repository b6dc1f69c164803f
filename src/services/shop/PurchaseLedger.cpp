#include "services/shop/PurchaseLedger.h"

#include <algorithm>

#include "core/files/FileUtilities.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::ptrdiff_t MostEntriesKept = 64;
constexpr int NoSave = 0;

/// Of the file: the profile in memory also counts the saves that failed.
int SaveVersionOnDisk() {
    const auto text = FileUtilities::LoadFileWithPassword(ProfileHelper::USER_DATA_FILE,
                                                          FileUtilities::LocalFilePassword());
    const std::optional<UserDataModel> saved = text ? UserDataModel::FromJson(*text) : std::nullopt;
    return saved ? saved->dataVersion : NoSave;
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

    const int version = SaveVersionOnDisk();
    const auto isUnsaved = [&](const Entry& entry) {
        return version == NoSave || entry.saveVersion == version;
    };
    // Left in the file, an unsaved payment would count as saved after any other save.
    if (std::erase_if(entries, isUnsaved) > 0 && !Store()) FileUtilities::DeleteFile(FileName);
}

bool PurchaseLedger::Contains(const std::string& transactionId) const {
    return std::ranges::count(entries, transactionId, &Entry::transactionId) > 0;
}

void PurchaseLedger::Add(const std::string& transactionId) {
    entries.push_back({transactionId, SaveVersionOnDisk()});
    Store();
}

bool PurchaseLedger::Store() const {
    return FileUtilities::SerializeObjectToFile(entries, FileName, "");
}

}  // namespace Tovrenix::Melodrift
