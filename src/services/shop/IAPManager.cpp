/*
 * Takes a diamond purchase from the button press to a saved and confirmed payment. BuyProductID
 * starts it, and ProcessPurchase queues what the store delivers, whether or not a press came
 * before. Settle then works through the queue on each update, at suspension and straight after a
 * delivery: it pays, has the profile saved and only then confirms. The queue holds a purchase
 * until that confirmation, and the ledger stops a repeated pass from paying it again.
 */
#include "services/shop/IAPManager.h"

#include "analytics/AnalyticsHelper.h"
#include "analytics/Attribution.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "profile/ProfileHelper.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr double SaveRetrySeconds = 2;

void Pay(const DiamondPack& pack) {
    const GameConfigModel& config = GameConfigs();
    // Checks the size first, since the configured list may be shorter than the list of packs.
    const int diamonds =
        pack.Index() < config.iap_values.size() ? config.iap_values[pack.Index()] : pack.defaultDiamonds;
    // Doubled in 64 bits so that it cannot overflow: 1,500,000,000 becomes 3,000,000,000 and is
    // then capped at 2,147,483,647.
    const std::int64_t amount = std::int64_t{diamonds} * (config.iapBonusEnabled ? 2 : 1);
    ProfileHelper::Instance().AddDiamonds(static_cast<int>(std::min<std::int64_t>(amount, INT32_MAX)));
    // Announced after the payment, so listeners run when the diamonds have been added.
    MessageBus::Annouce({MessageBusType::ProductPurchased, pack.package});
}

void Attribute(const Product& product) {
    const std::string& id = product.definition.id;
    const EventParameter currency{"af_currency", product.isoCurrencyCode};
    Attribution::TrackEvent("af_purchase",
                            {{"af_content_id", id}, currency, {"af_revenue", product.localizedPrice}});
    Attribution::TrackToken("tokenPurchase");
    const std::string lowerId = Strings::ToLower(id);
    Attribution::TrackEvent(lowerId, {currency});
    // Compares lower-cased endings, so an id with a prefix before the pack's own still matches.
    for (const DiamondPack& pack : DiamondPacks)
        if (lowerId.ends_with(Strings::ToLower(pack.productId))) Attribution::TrackToken(pack.tokenSetting);
}

}  // namespace

void IAPManager::Initialize() {
    // The pointer doubles as the mark that this has been done. If no service was found it stays
    // null, and a later call tries again.
    if (store) return;
    store = App().services.Find<PurchaseService>();
    if (!store) return;
    // Loaded before the signals are connected, because a delivery may lead straight to Settle,
    // which consults it.
    ledger.Load();
    store->onInitialized.Connect(this, &IAPManager::OnInitialized);
    store->onInitializeFailed.Connect(*this, [](const std::string& reason) {
        Log::Info("OnInitializeFailed InitializationFailureReason:{}", reason);
    });
    store->onPurchased.Connect(this, &IAPManager::ProcessPurchase);
    store->onPurchaseFailed.Connect(this, &IAPManager::OnPurchaseFailed);
    // The save at a pause may be the one that gets through, and no frame need follow it.
    App().onSuspended.Connect(this, &IAPManager::Settle);

    std::vector<ProductDefinition> consumables;
    consumables.reserve(std::size(DiamondPacks));
    for (const DiamondPack& pack : DiamondPacks)
        consumables.push_back({pack.productId, pack.storeSpecificId});
    store->Initialize(consumables);
}

void IAPManager::OnInitialized() {
    initialized = true;
    // Rebuilt from scratch, so a repeated signal does not append a second set.
    iap_prices.clear();
    for (const DiamondPack& pack : DiamondPacks) {
        const Product* product = store->FindProduct(pack.productId);
        // A pack the store does not know still gets an entry, its list price; skipping it would
        // shift the later prices to the wrong packs.
        iap_prices.push_back(product ? product->localizedPrice : pack.listPrice);
    }
}

void IAPManager::BuyProductID(const std::string& productId) {
    // One purchase at a time: a press during another purchase is dropped without a log entry.
    if (purchasing) return;
    if (!initialized) return Log::Info("BuyProductID FAIL. Not initialized.");
    const Product* product = store->FindProduct(productId);
    if (!product || !product->availableToPurchase)
        return Log::Info(
            "BuyProductID: FAIL. Not purchasing {0}, either is not found or is not available for purchase",
            productId);

    Log::Info("Purchasing product asynchronously: '{0}'", productId);
    // Set before the store is called, so that an answer arriving within that call already finds
    // its id and can lower the overlay.
    purchasing = productId;
    SceneManager::Instance().SetLoadingVisible(true);
    try {
        store->InitiatePurchase(*product);
    } catch (const std::exception& error) {
        // No answer can be counted on after an exception, so the overlay is taken down here;
        // otherwise it would block further purchases too.
        EndPurchase(productId);
        Log::Info("BuyProductID: FAIL. Exception during purchase. {}", error.what());
    }
}

void IAPManager::EndPurchase(const std::string& productId) {
    // An empty optional equals no string, so a delivery that nobody pressed for, or one for
    // another product, leaves the overlay alone.
    if (purchasing != productId) return;
    purchasing.reset();
    SceneManager::Instance().SetLoadingVisible(false);
}

void IAPManager::OnPurchaseFailed(const Product& product, const std::string& reason) {
    const std::string text = fmt::format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}",
                                         product.definition.storeSpecificId, reason);
    Log::Info("{}", text);
    MessageBus::Annouce({MessageBusType::PurchaseFailed, text});
    EndPurchase(product.definition.id);
}

void IAPManager::ProcessPurchase(const Purchase& purchase) {
    const std::string& id = purchase.product.definition.id;
    EndPurchase(id);
    Attribute(purchase.product);
    Log::Error("{}", id);

    if (const DiamondPack* pack = FindPack(id)) {
        Log::Info("ProcessPurchase: PASS. {}: '{}'", pack->logLabel, id);
        AnalyticsHelper::Instance().LogBuyMarketItem(id, "Diamond Package", pack->analyticsItemType);
        // Queued rather than paid here, because the profile may not be loaded yet.
        deliveries.push_back({purchase.transactionId, pack->package});
        Settle();
    } else {
        Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{0}'", id);
        MessageBus::Annouce({MessageBusType::PurchaseFailed, id});
        // Nothing is queued for an unknown product, so Settle would never confirm it.
        store->ConfirmPendingPurchase(purchase.transactionId);
    }
}

void IAPManager::Settle() {
    if (deliveries.empty()) return;
    ProfileHelper& profile = ProfileHelper::Instance();
    // Deliveries stay queued until the profile is there, and a later call picks them up.
    if (!profile.UserData()) return;

    for (const Delivery& delivery : deliveries) {
        // Already paid, but it stays in the queue so that it is still confirmed below.
        if (ledger.Contains(delivery.transactionId)) continue;
        // While the save keeps failing, Settle runs again over the same queue; this entry is what
        // makes those passes skip the payment.
        ledger.Add(delivery.transactionId);
        Pay(PackOf(delivery.package));
        // A new payment is saved at once, even during the wait after a failed attempt.
        nextSaveAt = 0;
    }
    // During a game the profile does not save a change of diamonds by itself.
    if (const double now = App().clock.RealTime(); !profile.isLocalDataSaved && now >= nextSaveAt) {
        profile.SaveLocalUserData();
        // Limits the retries, as Settle runs on each update: after a failed save at 10.0 the next
        // attempt comes at 12.0 or later.
        nextSaveAt = now + SaveRetrySeconds;
    }
    // Read again because the save just tried may have failed; the queue is then kept whole.
    if (!profile.isLocalDataSaved) return;
    // The queue is emptied before the first confirmation, so a delivery that arrives during the
    // loop goes into a fresh list instead of changing the one being walked.
    for (const Delivery& delivery : std::exchange(deliveries, {}))
        store->ConfirmPendingPurchase(delivery.transactionId);
}

}  // namespace Tovrenix::Melodrift
