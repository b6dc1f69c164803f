/*
 * Fills in a default ad network and store, opens the notification named in the launch options, if
 * there is one, and then sets up local notifications.
 */
#include "app/wiring/ServicesWiring.h"

#include "platform/notifications/NotificationSchedule.h"
#include "services/ads/HouseAdNetwork.h"
#include "services/notifications/PushLocalNotification.h"
#include "services/shop/TestStore.h"

namespace Tovrenix::Melodrift {

void WireServices(const LaunchOptions& options) {
    Services& services = App().services;
    // A network or store provided before this call is kept.
    if (!services.Find<AdNetwork>()) services.Provide<AdNetwork>(std::make_shared<HouseAdNetwork>());
    if (!services.Find<PurchaseService>()) services.Provide<PurchaseService>(std::make_shared<TestStore>());
    if (options.openNotification) services.Get<Push::NotificationSchedule>().Open(*options.openNotification);
    // The result is dropped: the call is there to bring the singleton into being.
    PushLocalNotification::Instance();
}

}  // namespace Tovrenix::Melodrift
