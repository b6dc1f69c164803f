#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// Another game of ours.
struct CrossPromotion {
    /// The banner.
    std::string imageUrl;
    std::string iconUrl;
    std::string storeUrl;
    std::string trackingCode;
    /// The title's localization key.
    std::string name;

    /// Opens its store page.
    void OnClick() const;
};

/// The promoted games. Start-up does not call `Init`, so there are none during a run.
class CrossPromotionManager : public Singleton<CrossPromotionManager> {
public:
    /// Each row is "banner#icon#store#Android store#tracking code#name"; incomplete ones are skipped.
    /// Without rows the list stays as it is.
    void Init(const std::vector<std::string>& dataList);

    const std::vector<CrossPromotion>& Items() const { return items; }
    std::optional<CrossPromotion> GetRandomItem() const;

private:
    std::vector<CrossPromotion> items;
};

}  // namespace Tovrenix::Melodrift
