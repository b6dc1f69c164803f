#include "app/splash/SplashScreenController.h"

#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

// Seconds
constexpr float durationFadeIn = 0.5f;
constexpr float durationFadeOut = 0.25f;

void FadeIn(Node& node) {
    node.SetActive(true);
    node.alpha = 0;
    node.FadeTo(1, durationFadeIn);
}

}  // namespace

SplashScreenController::SplashScreenController() {
    ui.retryButton.onClick.Connect(this, &SplashScreenController::OnRetry);
}

void SplashScreenController::OnEnableFS() {
    Motion::PopIn(ui.logo);
    Motion::SlideIn(ui.wordmark, 0.05f);
    Initialize();
    ShowLoading();
}

void SplashScreenController::Initialize() {
    ui.lbMessage.SetActive(false);
    ui.retryButton.SetActive(false);
}

void SplashScreenController::ShowLoading() {
    ui.loadingContainer.SetActive(true);
    ui.loadingAnimation.SetActive(true);
}

void SplashScreenController::ShowMessage(Text message) {
    ui.lbMessage.SetText(std::move(message));
    FadeIn(ui.lbMessage);
    ui.loadingAnimation.SetActive(false);
}

void SplashScreenController::HideMessage() {
    ui.lbMessage.alpha = 1;
    ui.lbMessage.FadeTo(0, durationFadeOut);
}

void SplashScreenController::ShowRetryButton() {
    FadeIn(ui.retryButton);
    ui.loadingAnimation.SetActive(false);
}

void SplashScreenController::HideRetryButton() {
    ui.loadingAnimation.SetActive(true);
    ui.retryButton.SetActive(false);
}

void SplashScreenController::OnRetry() {
    HideMessage();
    HideRetryButton();
}

}  // namespace Tovrenix::Melodrift
