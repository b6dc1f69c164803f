#pragma once

#include "core/SingletonMono.h"
#include "platform/store/PurchaseService.h"
#include "services/shop/DiamondPack.h"
#include "services/shop/PurchaseLedger.h"

namespace Tovrenix::Melodrift {

/// Sells the diamond packs, and pays them whether or not the shop is open. A purchase is confirmed to the
/// store only once its diamonds are on disk, so a game that is killed before then gets it again; the
/// `PurchaseLedger` keeps a game that is killed just after from paying it twice.
class IAPManager : public SingletonMono<IAPManager> {
public:
    /// Registers the packs with the store; does nothing the second time. Call it before the profile is
    /// loaded.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    /// Shows the loading overlay until the store has answered, and then announces `ProductPurchased` or
    /// `PurchaseFailed`. A purchase that cannot start is only logged.
    void BuyProductID(const std::string& productId);

    /// The store's price texts, by `StorePackage`; empty until it is initialized.
    std::vector<std::string> iap_prices;

protected:
    void OnUpdate() override { Settle(); }

private:
    struct Delivery {
        std::string transactionId;
        StorePackage package;
    };

    void OnInitialized();
    void OnPurchaseFailed(const Product& product, const std::string& reason);
    void ProcessPurchase(const Purchase& purchase);
    void EndPurchase(const std::string& productId);
    /// Pays what has been delivered once the profile is loaded, and confirms it once that is saved.
    void Settle();

    PurchaseService* store = nullptr;
    bool initialized = false;
    /// The product for which the overlay is up.
    std::optional<std::string> purchasing;
    /// Not yet confirmed to the store.
    std::vector<Delivery> deliveries;
    PurchaseLedger ledger;
    /// Real time
    double nextSaveAt = 0;
};

}  // namespace Tovrenix::Melodrift
