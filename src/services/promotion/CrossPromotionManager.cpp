/*
 * Turns rows of text into promoted games and hands out the whole list or one random entry. Init
 * parses each row, starts caching both pictures of a valid one and stores it in the order given.
 */
#include "services/promotion/CrossPromotionManager.h"

#include "analytics/AnalyticsHelper.h"
#include "core/downloads/AssetDownloader.h"
#include "engine/base/Strings.h"
#include "platform/UrlOpener.h"

namespace Tovrenix::Melodrift {
namespace {

#ifdef __ANDROID__
constexpr std::size_t StoreField = 3;
#else
constexpr std::size_t StoreField = 2;
#endif

std::optional<CrossPromotion> ParseRow(const std::string& row) {
    const std::vector<std::string> fields = Strings::Split(row, '#');
    // Must precede the indexing below, which reaches field 5. "a#b#c#d#e" gives five fields and is
    // rejected; fields beyond the sixth are ignored.
    if (fields.size() < 6) return std::nullopt;
    // The other platform's store field may be empty: on Android that is field 2, elsewhere field
    // 3.
    for (const std::size_t used : std::initializer_list<std::size_t>{0, 1, StoreField, 4, 5})
        if (fields[used].empty()) return std::nullopt;
    return CrossPromotion{fields[0], fields[1], fields[StoreField], fields[4], fields[5]};
}

}  // namespace

void CrossPromotion::OnClick() const {
    UrlOpener::Instance().Open(storeUrl);
    AnalyticsHelper::Instance().LogCrossPromotionClicked(trackingCode);
}

void CrossPromotionManager::Init(const std::vector<std::string>& dataList) {
    if (dataList.empty()) return;
    // If rows are given but none of them parses, the list ends up empty.
    items.clear();
    for (const std::string& row : dataList) {
        const std::optional<CrossPromotion> item = ParseRow(row);
        if (!item) continue;
        for (const std::string& picture : {item->imageUrl, item->iconUrl})
            AssetDownloader::Instance().DownloadAndCacheAsset(picture, 0, {});
        items.push_back(*item);
    }
}

std::optional<CrossPromotion> CrossPromotionManager::GetRandomItem() const {
    if (items.empty()) return std::nullopt;
    // Relies on an upper bound that is exclusive: with three games the index must be 0 to 2.
    return items[App().random.Range(0, static_cast<int>(items.size()))];
}

}  // namespace Tovrenix::Melodrift
