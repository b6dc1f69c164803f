/*
 * Takes a purchase from question to confirmation: InitiatePurchase opens a sheet, buying on it
 * runs Charge, and Charge writes the order to the file before Deliver announces it. The order
 * stays in `unconfirmed` and in the file until ConfirmPendingPurchase removes it. Initialize
 * delivers the orders left from an earlier run again, so listeners must recognise a transaction id
 * that they have already handled.
 */
#include "services/shop/TestStore.h"

#include "core/files/FileUtilities.h"
#include "engine/Application.h"
#include "engine/scene/Stage.h"
#include "services/shop/DiamondPack.h"
#include "services/shop/TestStoreSheet.h"

namespace Tovrenix::Melodrift {

void TestStore::Order::MapFields(JsonFields& map) {
    map("transactionId", transactionId)("productId", productId);
}

void TestStore::Initialize(const std::vector<ProductDefinition>& consumables) {
    for (const ProductDefinition& definition : consumables) {
        const DiamondPack* pack = FindPack(definition.id);
        // A product without a pack is still listed, with false in its second field and no price.
        products.push_back({definition, pack != nullptr, pack ? pack->listPrice : "", "USD"});
    }
    if (FileUtilities::IsFileExist(FileName))
        unconfirmed = FileUtilities::DeserializeObjectFromFile<std::vector<Order>>(FileName, "")
                          .value_or(std::vector<Order>());

    onInitialized.Emit();
    // Walks a copy, because a listener may confirm an order at once, which erases it from
    // `unconfirmed`.
    for (const Order& order : std::vector(unconfirmed)) Deliver(order);
}

const Product* TestStore::FindProduct(const std::string& id) const {
    for (const Product& product : products)
        if (product.definition.id == id) return &product;
    return nullptr;
}

void TestStore::InitiatePurchase(const Product& product) {
    auto& sheet = App().stage.Root().Add<TestStoreSheet>(Place::Fill(), *FindPack(product.definition.id),
                                                         product.localizedPrice);
    // Both handlers copy the product, since they run after this call has returned.
    sheet.onBought.Connect(*this, [this, product] { Charge(product); });
    sheet.onCancelled.Connect(*this, [this, product] { onPurchaseFailed.Emit(product, "UserCancelled"); });
}

void TestStore::Charge(const Product& product) {
    // A local order, so that the reference given to Deliver holds even when a listener confirms it
    // and its entry is erased.
    const Order order{fmt::format("{}-{:x}", App().clock.UtcNow().milliseconds, App().random.Next()),
                      product.definition.id};
    unconfirmed.push_back(order);
    if (Save()) return Deliver(order);
    // An order that could not be delivered again is not taken.
    unconfirmed.pop_back();
    onPurchaseFailed.Emit(product, "PurchasingUnavailable");
}

void TestStore::Deliver(const Order& order) {
    const Product* product = FindProduct(order.productId);
    onPurchased.Emit({product ? *product : Product{{order.productId}}, order.transactionId});
}

void TestStore::ConfirmPendingPurchase(const std::string& transactionId) {
    std::erase_if(unconfirmed, [&](const Order& order) { return order.transactionId == transactionId; });
    // Removing the file works on a full disk too.
    if (unconfirmed.empty())
        FileUtilities::DeleteFile(FileName);
    else
        Save();
}

bool TestStore::Save() const {
    return FileUtilities::SerializeObjectToFile(unconfirmed, FileName, "");
}

}  // namespace Tovrenix::Melodrift
