/*
 * Drives the first screen through loading, failure and retry, and then leads into the game. The
 * constructor connects the initializer's signals before OnEnableFS schedules the start of the data
 * work, so no early result is missed. A failure swaps the spinner for a message and a retry
 * button, and a retry reverses that. When the initializer reports ready, EnterGame may put an
 * update popup in between before StartGame chooses onboarding or the song list.
 */
#include "app/splash/SplashScreenController.h"

#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/base/Log.h"
#include "kit/Motion.h"
#include "songs/catalogue/SongManager.h"

namespace Tovrenix::Melodrift {
namespace {

// Seconds
constexpr float durationFadeIn = 0.5f;
constexpr float durationFadeOut = 0.25f;
constexpr float InitDelay = 0.01f;
constexpr float OnBoardingDelay = 0.5f;

// Alpha is reset to 0 after activation, so a node that was shown before fades in from nothing
// again.
void FadeIn(Node& node) {
    node.SetActive(true);
    node.alpha = 0;
    node.FadeTo(1, durationFadeIn);
}

}  // namespace

SplashScreenController::SplashScreenController() {
    ui.retryButton.onClick.Connect(this, &SplashScreenController::OnRetry);
    gameInit.onFailure.Connect(*this, [this](Text message) {
        ShowMessage(std::move(message));
        ShowRetryButton();
    });
    gameInit.onReady.Connect(this, &SplashScreenController::EnterGame);
}

void SplashScreenController::OnEnableFS() {
    Motion::PopIn(ui.logo);
    Motion::SlideIn(ui.wordmark, 0.05f);
    Initialize();
    ShowLoading();
    // The delay lets this method return with the loading view set up before start-up work begins.
    After(Seconds(InitDelay), [this] { gameInit.StartInitData(); });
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

// Alpha starts at 1 even if the fade-in was cut short. The label stays active at alpha 0, and the
// next ShowMessage fades it in again.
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
    gameInit.RetryLastInitialization();
}

void SplashScreenController::EnterGame() {
    Log::Info("Entering the game");
    const std::string& prompt = GameConfigs().updatePrompt;
    // Either value opens the popup, and StartGame then waits for its callback; any other value
    // starts the game directly.
    if (prompt != "optional" && prompt != "mandatory") return StartGame();
    ui.loadingAnimation.SetActive(false);
    SceneManager::Instance().OpenPopup(Scenes::UpdatePopup, NoParamCallback(Guard([this] { StartGame(); })));
}

void SplashScreenController::StartGame() {
    SceneManager& router = SceneManager::Instance();
    // Read once, before the menu loads, so both checks below agree. A first run opens onboarding
    // half a second after the menu and returns before the first song is loaded.
    const bool isFirstRun = !GameManager::IsOnBoardingDone();
    if (isFirstRun) GameManager::Instance().isCPStatus = -1;
    router.LoadMenu();
    if (isFirstRun) {
        After(Seconds(OnBoardingDelay), [&router] { router.OpenScene(Scenes::OnBoarding); });
        return;
    }
    SongManager::Instance().LoadFirstSong();
    // Skips the scene change when LoadMenu has already made HomeUI current.
    if (router.CurrentScene != Scenes::HomeUI)
        router.OnProgressChangeScene(Scenes::HomeUI, GroupHomeSceneType::SongList);
}

}  // namespace Tovrenix::Melodrift
