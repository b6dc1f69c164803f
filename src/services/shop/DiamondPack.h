#pragma once

#include <array>
#include <string_view>

namespace Tovrenix::Melodrift {

/// The data of `ProductPurchased`, and the index into the configuration's `iap_values`.
enum class StorePackage { SmallDiamond = 0, MediumDiamond = 1, BigDiamond = 2 };

/// All that is fixed about a pack.
struct DiamondPack {
    StorePackage package;
    const char* name;
    const char* productId;
    const char* storeSpecificId;
    /// Paid when the configuration has no entry for the pack.
    int defaultDiamonds;
    /// Shown until the store has named its price.
    const char* listPrice;
    const char* analyticsItemType;
    /// The deployment setting with its attribution token.
    const char* tokenSetting;
    const char* logLabel;
    const char* art;

    constexpr std::size_t Index() const { return static_cast<std::size_t>(package); }
};

inline constexpr std::array<DiamondPack, 3> DiamondPacks{{
    {StorePackage::SmallDiamond, "SmallDiamond", "tier1DiamondPackage", "melodrift2.iap.diamondpackage.tier1",
     200, "$1.99", "Small Diamond Package", "tokenDiamondPack1", "Product3", "shop/pack_small"},
    {StorePackage::MediumDiamond, "MediumDiamond", "tier2DiamondPackage",
     "melodrift2.iap.diamondpackage.tier2", 450, "$3.99", "Diamond Package", "tokenDiamondPack2", "Produc4t",
     "shop/pack_medium"},
    {StorePackage::BigDiamond, "BigDiamond", "tier3DiamondPackage", "melodrift2.iap.diamondpackage.tier3",
     900, "$6.99", "Big Diamond Package", "tokenDiamondPack3", "Product5", "shop/pack_big"},
}};

constexpr const DiamondPack& PackOf(StorePackage package) {
    return DiamondPacks[static_cast<std::size_t>(package)];
}

/// Null for a product that is no pack.
constexpr const DiamondPack* FindPack(std::string_view productId) {
    for (const DiamondPack& pack : DiamondPacks)
        if (pack.productId == productId) return &pack;
    return nullptr;
}

}  // namespace Tovrenix::Melodrift
