#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// Which purchases have been paid, so that one that the store delivers again is not paid twice. An entry is
/// written before the diamonds are, with the version of the save file at that moment. Every later save holds
/// those diamonds, so the next start can tell from the version whether they reached the disk.
class PurchaseLedger {
public:
    static constexpr std::string_view FileName = "purchases.json";

    /// Forgets the payments that were never saved, and none while the save file cannot be read. Call it
    /// before this run first saves the profile.
    void Load();
    bool Contains(const std::string& transactionId) const;
    /// Call right before paying. When the file cannot be written, the risk is to pay twice, never to lose.
    void Add(const std::string& transactionId);

private:
    struct Entry {
        std::string transactionId;
        int saveVersion = 0;

        void MapFields(JsonFields& map);
    };

    bool Store() const;

    std::vector<Entry> entries;
};

}  // namespace Tovrenix::Melodrift
