#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"

namespace Tovrenix {

struct ProductDefinition {
    /// The game's own name for it.
    std::string id;
    std::string storeSpecificId;
};

struct Product {
    ProductDefinition definition;
    bool availableToPurchase = false;
    std::string localizedPrice;
    std::string isoCurrencyCode;
};

struct Purchase {
    Product product;
    std::string transactionId;
};

/// The app store's service for consumable products. It answers on the main thread.
class PurchaseService {
public:
    virtual ~PurchaseService() = default;

    /// Ends in `onInitializeFailed`, or in `onInitialized` and the delivery of every unconfirmed purchase.
    virtual void Initialize(const std::vector<ProductDefinition>& consumables) = 0;
    /// Null for an id that was not registered.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    /// Ends in `onPurchased` or `onPurchaseFailed`. May throw.
    virtual void InitiatePurchase(const Product& product) = 0;
    /// Consumes a purchase. Until then it is delivered again at each start.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;

    Signal<> onInitialized;
    /// With the name of the reason.
    Signal<const std::string&> onInitializeFailed;
    Signal<const Purchase&> onPurchased;
    /// With the name of the reason, such as "UserCancelled".
    Signal<const Product&, const std::string&> onPurchaseFailed;
};

}  // namespace Tovrenix
