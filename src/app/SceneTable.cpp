#include "app/SceneTable.h"

#include "app/splash/SplashScreenController.h"
#include "core/scenes/SSApplication.h"
#include "core/scenes/Scenes.h"
#include "kit/LoadingSceneController.h"
#include "kit/dialogs/DialogInput.h"
#include "kit/dialogs/MessageBoxController.h"
#include "kit/dialogs/MessageInviteFriends.h"
#include "services/promotion/CrossPromotionPopup.h"
#include "services/shop/InAppPurchasePopUp.h"

namespace Tovrenix::Melodrift {
namespace {

template <class Root>
void Register(Scenes scene) {
    SSApplication::Instance().Register(GetName(scene), [] { return std::make_unique<Root>(); });
}

}  // namespace

void RegisterScenes() {
    Register<SSRootAutoDestroy>(Scenes::SSEmpty);
    Register<LoadingSceneController>(Scenes::Loading);
    Register<SplashScreenController>(Scenes::SplashScreen);
    Register<InAppPurchasePopUp>(Scenes::IAP);
    Register<CrossPromotionPopup>(Scenes::CrossPromotionPopup);
    Register<MessageBoxController>(Scenes::MessageBoxPopup);
    Register<MessageInviteFriends>(Scenes::MessageInviteFriends);
    Register<DialogInput>(Scenes::DialogInput);
}

}  // namespace Tovrenix::Melodrift
