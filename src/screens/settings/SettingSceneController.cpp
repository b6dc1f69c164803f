/*
 * Drives the settings panel of the home screen. The constructor wires the controls to their
 * handlers, and OnEnable brings in the panel, subscribes for as long as it is active, and sets
 * texts and switches from the current state. The handlers change a shared manager or open a popup,
 * a scene or a link. A new language comes back by message: it is picked in the popup opened here,
 * and the announcement updates this panel's label.
 */
#include "screens/settings/SettingSceneController.h"

#include "analytics/AnalyticsHelper.h"
#include "core/GraphicsQuality.h"
#include "core/audio/AudioManager.h"
#include "core/bus/MessageBus.h"
#include "core/data/GameManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/draw/Display.h"
#include "engine/text/Localization.h"
#include "kit/GroupHomeSceneManager.h"
#include "platform/UrlOpener.h"
#include "profile/achievements/AchievementHelper.h"
#include "screens/feedback/FeedbackDataModel.h"
#include "screens/feedback/RateButton.h"
#include "screens/settings/RemoteConsoleAddress.h"

namespace Tovrenix::Melodrift {
namespace {

// Does nothing when there is no menu bar.
void SetMenuState(MainMenuState state) {
    if (MenuBar* menu = SceneManager::Instance().MainMenu()) menu->SetMenuState(state);
}

void LogClick(const std::string& item) {
    AnalyticsHelper::Instance().LogClickItem(item);
}

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

SettingSceneController::SettingSceneController() : GroupPanel(GroupHomeSceneType::SettingUI) {
    ui.back.onClick.Connect(this, &SettingSceneController::GoBack);
    ui.composerTool.onClick.Connect(this, &SettingSceneController::OpenComposerTool);
    ui.sound.onChange.Connect(this, &SettingSceneController::OnSoundTogglePressed);
    ui.hd.onChange.Connect(this, &SettingSceneController::OnHDTogglePressed);
    ui.language.onClick.Connect(this, &SettingSceneController::OnChooseLanuageClicked);
    ui.feedback.onClick.Connect(this, &SettingSceneController::OnFeedbackButtonClicked);
    ui.requestSong.onClick.Connect(this, &SettingSceneController::OnRequestButtonClicked);
    ui.rate.onClick.Connect(*this, RateButton::OpenExternalRatingUI);
    ui.fanpage.onClick.Connect(this, &SettingSceneController::LikeFanpage);
    ui.crossPromotionItem.onClick.Connect(this, &SettingSceneController::OpenCrossPromotion);
}

void SettingSceneController::OnEnable() {
    SetMenuState(MainMenuState::ShowBGOnly);
    ShowTo(Side::Left);
    // A change of panel, whatever its type, sends this one out to the right. The connection lasts
    // only while the panel is active.
    GroupHomeSceneManager::Instance().onPanelChange.Connect(
        WhileActive(), [this](GroupHomeSceneType) { HideTo(Side::Right); });
    MessageBus::Instance().Subscribe(MessageBusType::LanguageChanged, WhileActive(),
                                     [this] { ShowLanguage(); });
    // The message covers changes made while the panel is shown; the first text is set here.
    ShowLanguage();
    const std::string& address = RemoteConsoleAddress::Instance().text;
    ui.lbIPAddress.SetText(address);
    ui.lbIPAddress.SetActive(!address.empty());
    // The switch means sound on and the stored flag means muted, hence the negation.
    ui.sound.SetOn(!AudioManager::Instance().MuteSFX);
    ui.hd.SetOn(GraphicsQuality::HDGraphicOn());
}

// When the whole home screen goes, the next screen says what the menu shows.
void SettingSceneController::OnDisable() {
    // The panel's own flag tells the two cases apart: it is still set when only a parent was
    // switched off, and then the menu is left alone.
    if (!IsActiveSelf()) SetMenuState(MainMenuState::ShowAll);
}

void SettingSceneController::ShowLanguage() {
    ui.currentLanguage.SetText(Localization::Instance().Language());
}

// One switch governs both effects and music. Switching it off logs "Mute sound: True", sets
// MuteSFX, withdraws the permission for background music and stops it. The permission is set
// before the music call, so that the two agree.
void SettingSceneController::OnSoundTogglePressed(bool enableSound) {
    LogClick("Mute sound: " + TrueOrFalse(!enableSound));
    AudioManager::Instance().MuteSFX = !enableSound;
    GameManager& game = GameManager::Instance();
    game.canPlayMusicBackground = enableSound;
    enableSound ? game.PlayMusicBackground() : game.StopMusicBackground();
}

// The new value is set before SettingEffect, which is given no argument.
void SettingSceneController::OnHDTogglePressed(bool on) {
    GraphicsQuality::SetHDGraphicOn(on);
    LogClick("HD: " + TrueOrFalse(on));
    GraphicsQuality::SettingEffect();
}

void SettingSceneController::OnChooseLanuageClicked() {
    LogClick("ChooseLanguage");
    SceneManager::Instance().OpenPopup(Scenes::ChooseLanguagePopUp);
}

// Feedback and song requests share one popup; the texts and the last field tell them apart.
void SettingSceneController::OnFeedbackButtonClicked() {
    LogClick("Feedback in SETTING");
    const FeedbackDataModel feedback{Text::Key("pu_feedback_title"), Text::Key("pu_feedback_subject"),
                                     Text::Key("1ADDDEC009A77662CF5F0221FC3C3E1E"), "UserFeedback"};
    SceneManager::Instance().OpenPopup(Scenes::FeedbackPopup, feedback);
}

void SettingSceneController::OnRequestButtonClicked() {
    LogClick("Request in SETTING");
    const FeedbackDataModel requestSong{Text::Key("pu_requestsong_title"),
                                        Text::Key("pu_requestsong_subject"), Text::Key("Init"),
                                        "SongRequest"};
    SceneManager::Instance().OpenPopup(Scenes::FeedbackPopup, requestSong);
}

void SettingSceneController::LikeFanpage() {
    // Logged on the tap, before the link is opened and whether or not the page appears.
    AchievementHelper::Instance().LogAchievement("likefanpage");
    UrlOpener::Instance().Open(GameConfigs().fanpageLink);
}

// Only asks for the home panel; the handler connected in OnEnable moves this one out.
void SettingSceneController::GoBack() {
    GroupHomeSceneManager::Instance().OpenPanelAnim(GroupHomeSceneType::BattleHome);
}

void SettingSceneController::OpenComposerTool() {
    App().display.SetOrientation(Orientation::Landscape);
    GameManager::Instance().StopMusicBackground();
    SceneManager::Instance().OpenScene(Scenes::Composer);
    // The panel stays a moment longer on the turned screen, where it has no place.
    alpha = 0;
}

void SettingSceneController::OpenCrossPromotion() {
    SceneManager::Instance().OpenPopup(Scenes::CrossPromotionPopup);
}

}  // namespace Tovrenix::Melodrift
