#pragma once

#include "platform/store/PurchaseService.h"

namespace Tovrenix {
class JsonFields;
}

namespace Tovrenix::Melodrift {

/// Stands in for the app store: it asks on a `TestStoreSheet`, moves no money, and keeps the purchases
/// that are not yet confirmed in a file.
class TestStore : public PurchaseService, public Owner {
public:
    static constexpr std::string_view FileName = "test-store.json";

    void Initialize(const std::vector<ProductDefinition>& consumables) override;
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;

private:
    struct Order {
        std::string transactionId;
        std::string productId;

        void MapFields(JsonFields& map);
    };

    void Charge(const Product& product);
    void Deliver(const Order& order);
    bool Save() const;

    std::vector<Product> products;
    std::vector<Order> unconfirmed;
};

}  // namespace Tovrenix::Melodrift
