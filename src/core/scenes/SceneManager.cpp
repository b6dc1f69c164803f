/*
 * Turns the game's scene values into named requests to the screen manager and keeps what surrounds
 * them in step: the main menu, the rating prompt and the double XP popup. A scene change passes
 * through OpenScene, perhaps after a delay, to OnProgressChangeScene, which records the scene and
 * asks for the screen. When the screen manager reports a new front scene, the menu state is looked
 * up by its name. The screen manager must exist before the calls that reach it, Initialize
 * included.
 */
#include "core/scenes/SceneManager.h"

#include "core/bus/MessageBus.h"
#include "core/scenes/SSSceneManager.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr std::string_view PLAYERPREF_SHOWRATING = "showRatingInGame";

// Seconds of game time
constexpr float AnimatedChangeDelay = 0.12f;
constexpr float MainGameDelay = 0.3f;
constexpr float RatingDelay = 1.5f;
constexpr float MenuPoll = 0.05f;
constexpr float SongPoll = 1;
constexpr float LoadingDelay = 0.5f;

constexpr float LoadingShieldAlpha = 0.6f;

// Scenes without an entry, such as popups, leave the menu as it is.
constexpr std::pair<Scenes, MainMenuState> menuStateByScene[] = {
    {Scenes::HomeUI, MainMenuState::ShowAll},        {Scenes::ResultUI, MainMenuState::ShowBGAndTop},
    {Scenes::JoinRoom, MainMenuState::ShowBGOnly},   {Scenes::BattleLobbyFriends, MainMenuState::ShowBGOnly},
    {Scenes::MainGame, MainMenuState::HideAll},      {Scenes::OnlineMainGame, MainMenuState::ShowBGOnly},
    {Scenes::OnBoarding, MainMenuState::ShowBGOnly}, {Scenes::Composer, MainMenuState::HideAll},
};

SSSceneManager& Screens() {
    return *SSSceneManager::Instance();
}

}  // namespace

void SceneManager::Initialize() {
    HideGmCommand();
    Screens().onSceneFocus.Connect(this, &SceneManager::OnSceneOpened);
    isShow = PlayerPrefs::Instance().GetInt(PLAYERPREF_SHOWRATING) == 1;
}

// MainGame is announced first and opened 0.3 s later, whatever playAnm says. Composer takes the
// animated way even while another change is running. Any other animated request made during a
// change is dropped, while one without animation goes through at once.
void SceneManager::OpenScene(Scenes scene, std::any data, bool playAnm) {
    if (scene == CurrentScene) return;
    if (scene == Scenes::MainGame) {
        MessageBus::Annouce({MessageBusType::PlaySongAction});
        App().timing.After(*this, Seconds(MainGameDelay),
                           [this, scene, data] { OnProgressChangeScene(scene, data); });
    } else if (scene == Scenes::Composer || (playAnm && canChangeScene)) {
        RunTiming(ChangeAnimated(scene, std::move(data)));
    } else if (!playAnm) {
        OnProgressChangeScene(scene, std::move(data));
    }
}

Routine SceneManager::ChangeAnimated(Scenes scene, std::any data) {
    canChangeScene = false;
    // Listeners get 0.12 s before the screen itself is requested.
    onSceneChange.Emit(scene);
    co_await Seconds(AnimatedChangeDelay);
    OnProgressChangeScene(scene, std::move(data));
    canChangeScene = true;
}

void SceneManager::OnProgressChangeScene(Scenes scene, std::any data) {
    // The scene is recorded when it is requested; the screen may still be waiting for its turn or
    // loading.
    BeforeScene = std::exchange(CurrentScene, scene);
    Screens().Screen(GetName(scene), std::move(data));
    onOpenScene.Emit(GetName(scene));
    CheckShowDoubleXP(scene);
}

void SceneManager::OpenPopup(Scenes popup, std::any data) {
    onOpenScene.Emit(GetName(popup));
    Screens().PopUp(GetName(popup), std::move(data));
}

// While a song is on, it tries again every second: a delay of 2 s leads to attempts at 2, 3, 4 s
// and so on until the player has left MainGame.
void SceneManager::OpenPopupDelay(float delayTime, Scenes popup, std::any data) {
    After(Seconds(delayTime), [this, popup, data = std::move(data)] {
        // The player may have started a song meanwhile, and would lose it under the popup.
        if (CurrentScene == Scenes::MainGame) return OpenPopupDelay(SongPoll, popup, data);
        OpenPopup(popup, data);
    });
}

void SceneManager::CloseScene() {
    Screens().Close();
}

void SceneManager::LoadMenu() {
    Screens().LoadMenu(GetName(Scenes::MainMenu));
}

// Shows are counted, so each call with true needs one with false. The time-out of 0 sets no
// automatic end.
void SceneManager::SetLoadingVisible(bool isActive) {
    if (isActive)
        Screens().ShowLoading(LoadingShieldAlpha, 0, {}, LoadingDelay);
    else
        Screens().HideLoading(false);
}

void SceneManager::RegisterMenu(MenuBar& menu, const Owner& owner) {
    mainMenu = &menu;
    menuLifetime = owner.GetLifetime();
}

void SceneManager::OnSceneOpened(const std::string& sceneName) {
    lastOpenSceneName = sceneName;
    SetupMainMenu(sceneName);
}

void SceneManager::SetupMainMenu(const std::string& sceneName) {
    StartRoutine(AdjustMenu(sceneName));
}

// The first scene can open before the menu has registered, so this polls every 0.05 s until there
// is one. The name is taken by value because the routine outlives the caller's string.
Routine SceneManager::AdjustMenu(std::string sceneName) {
    while (!MainMenu()) co_await Seconds(MenuPoll);
    for (const auto& [scene, state] : menuStateByScene) {
        if (GetName(scene) != sceneName) continue;
        // HomeUI maps to ShowAll, but while its settings group is open only the background is
        // wanted.
        const bool inSettings =
            scene == Scenes::HomeUI && currentGroupHomeUI == GroupHomeSceneType::SettingUI;
        mainMenu->SetMenuState(inSettings ? MainMenuState::ShowBGOnly : state);
        mainMenu->ResetToggleMainMenu(CurrentScene);
    }
}

void SceneManager::ShowGmCommand() {
    if (gmCommand) gmCommand->SetActive(true);
}

void SceneManager::HideGmCommand() {
    if (gmCommand) gmCommand->SetActive(false);
}

// The prompt appears once per player: the flag is saved right away, and Initialize reads it back
// at the next start.
void SceneManager::CheckShowRatingInGame(const std::string& reason) {
    if (isShow) return;
    onRatingPrompt.Emit(reason);
    OpenPopup(Scenes::RatePopUp, reason);
    isShow = true;
    PlayerPrefs::Instance().SetInt(PLAYERPREF_SHOWRATING, 1);
    PlayerPrefs::Instance().Save();
}

void SceneManager::CheckShowRatingPopUpAfterLevelUp(const std::string& reason) {
    After(Seconds(RatingDelay), [this, reason] { CheckShowRatingInGame(reason); });
}

void SceneManager::InitShowDoubleXP() {
    const Clock& clock = App().clock;
    if (doubleXP && clock.ToLocal(doubleXP->LastTimeShowDoubleXP()).Day() < clock.LocalNow().Day() &&
        !CheckEnableDoubleXP())
        conditionShowDoubleXP = App().random.Range(2, 4);
}

void SceneManager::CheckShowDoubleXP(Scenes scene) {
    // Only moves to HomeUI raise the counter. If the condition is 3, the popup comes with the move
    // that brings the counter to 3. The condition then becomes -1, which the rising counter cannot
    // meet until InitShowDoubleXP draws a new one.
    if (scene != Scenes::HomeUI || ++couterShowDoubleXP != conditionShowDoubleXP) return;
    OpenPopup(Scenes::DoubleXPPopup);
    conditionShowDoubleXP = -1;
    doubleXP->SetLastTimeShowDoubleXP(App().clock.UtcNow());
}

bool SceneManager::CheckEnableDoubleXP() const {
    // Minutes are turned into seconds: a 30 minute bonus counts as running up to and including
    // 1800 s after its last use.
    return doubleXP && App().clock.UtcNow().SecondsSince(doubleXP->LastTimeUseDoubleXP()) <=
                           doubleXP->DoubleXPMinutes() * 60;
}

}  // namespace Tovrenix::Melodrift
