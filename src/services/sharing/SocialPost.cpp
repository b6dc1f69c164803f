/*
 * Carries one share from the tap to its end. ShareScreenshot waits for the end of the frame,
 * Capture encodes the screen and opens the popup, and the popup's answer comes back over the bus
 * to ShareProgress or EndProcess. The isProcessing flag turns away further taps until EndProcess
 * clears it, which happens after a failed capture, a cancel, a refused permission or a finished
 * post.
 */
#include "services/sharing/SocialPost.h"

#include "core/bus/MessageBus.h"
#include "core/scenes/SceneManager.h"
#include "engine/draw/Image.h"
#include "services/facebook/FacebookManager.h"

namespace Tovrenix::Melodrift {
namespace {

bool MayPost() {
    FacebookManager& facebook = FacebookManager::Instance();
    return facebook.IsLogin() && facebook.CheckHavePublishActionPermision();
}

}  // namespace

void SocialPost::OnEnable() {
    ShowWaiting(false);
    MessageBus& bus = MessageBus::Instance();
    bus.Subscribe(MessageBusType::CompletedPostStatusShareFacebook, WhileActive(),
                  [this](const Message& message) {
                      if (const auto* status = message.DataAs<std::string>()) ShareProgress(*status);
                  });
    bus.Subscribe(MessageBusType::CancelPostStatusShareFacebook, WhileActive(), [this] { EndProcess(); });
}

void SocialPost::ShareScreenshot() {
    if (isProcessing) return;
    isTakingScreenshot = isProcessing = true;
    App().timing.After(*this, EndOfFrame(), [this] { Capture(); });
}

void SocialPost::Capture() {
    const std::shared_ptr<Image> screen = App().CaptureScreen();
    if (!screen) return EndProcess();
    // Kept in the member because Post needs it again after the popup has answered.
    screenShot = screen->EncodePng(false);
    isTakingScreenshot = false;
    // Comes after the capture, so the waiting look is not in the picture.
    ShowWaiting(true);
    SceneManager::Instance().OpenPopup(Scenes::ShareFacebookPopUp, screenShot);
}

void SocialPost::ShareProgress(const std::string& status) {
    if (MayPost()) return Post(status);
    // The status is copied, since the message that holds it may be gone when Facebook answers. The
    // answer itself is not read; MayPost checks the login and the permission afresh.
    FacebookManager::Instance().RequestPublishAction(
        Guard([this, status](const CallbackFromFacebook&) { MayPost() ? Post(status) : EndProcess(); }));
}

void SocialPost::Post(const std::string& status) {
    // The share ends the same way whatever result is reported.
    FacebookManager::Instance().ShareFeedWithScreenShot(status, screenShot,
                                                        Guard([this](bool) { EndProcess(); }));
}

void SocialPost::EndProcess() {
    isTakingScreenshot = isProcessing = false;
    ShowWaiting(false);
}

void SocialPost::ShowWaiting(bool waiting) {
    waitingObject.SetActive(waiting);
    shareIcon.SetActive(!waiting);
}

}  // namespace Tovrenix::Melodrift
