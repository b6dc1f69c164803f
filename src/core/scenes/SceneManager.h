#pragma once

#include <any>
#include <string>

#include "core/SingletonMono.h"
#include "core/scenes/DoubleXPRecord.h"
#include "core/scenes/MenuBar.h"
#include "core/scenes/Scenes.h"

namespace Tovrenix::Melodrift {

/// The router: game code opens and closes screens and popups here. It also tells the menu bar what to
/// show, and carries the prompts that hang off screen changes.
class SceneManager : public SingletonMono<SceneManager> {
public:
    /// Once, after the screen manager exists.
    void Initialize();

    /// Does nothing for the current screen. `MainGame` and `Composer` always wait a moment first, and
    /// an animated request during another is dropped.
    void OpenScene(Scenes scene, std::any data = {}, bool playAnm = false);
    /// Opens a screen without those checks and waits.
    void OnProgressChangeScene(Scenes scene, std::any data = {});
    void OpenPopup(Scenes popup, std::any data = {});
    void OpenPopupDelay(float delayTime, Scenes popup, std::any data = {});
    /// Closes the front popup; never a bottom screen.
    void CloseScene();
    void LoadMenu();
    void OpenExitConfirmation() { OpenPopup(Scenes::ExitPopup); }
    void SetLoadingVisible(bool isActive);

    /// Null until the menu bar has registered.
    MenuBar* MainMenu() const { return menuLifetime.IsAlive() ? mainMenu : nullptr; }
    void RegisterMenu(MenuBar& menu, const Owner& owner);
    void SetupMainMenu(const std::string& sceneName);
    /// The scene that last came to the front.
    const std::string& LastOpenSceneName() const { return lastOpenSceneName; }

    void ShowGmCommand();
    void HideGmCommand();

    /// Asks for a rating, once per install.
    void CheckShowRatingInGame(const std::string& reason);
    void CheckShowRatingPopUpAfterLevelUp(const std::string& reason);

    /// Arms the offer for the second or third visit to the home screen, at most once a day.
    void InitShowDoubleXP();
    void CheckShowDoubleXP(Scenes scene);
    bool CheckEnableDoubleXP() const;

    Scenes CurrentScene = Scenes::ScenesManager;
    Scenes BeforeScene = Scenes::ScenesManager;
    /// Written by the home screen.
    GroupHomeSceneType currentGroupHomeUI = GroupHomeSceneType::SongList;

    /// Set by the boot scene.
    Handle<Node> gmCommand;
    std::unique_ptr<DoubleXPRecord> doubleXP;

    /// An animated change has begun; the screen has 0.12 s to leave.
    Signal<Scenes> onSceneChange;
    /// For analytics: a scene's name whenever one is asked for, and the reason of a rating prompt.
    Signal<const std::string&> onOpenScene;
    Signal<const std::string&> onRatingPrompt;

private:
    Routine ChangeAnimated(Scenes scene, std::any data);
    Routine AdjustMenu(std::string sceneName);
    void OnSceneOpened(const std::string& sceneName);

    MenuBar* mainMenu = nullptr;
    Lifetime menuLifetime;
    std::string lastOpenSceneName;
    bool isShow = false;
    bool canChangeScene = true;
    /// The home visit on which the offer opens; -1 for none.
    int conditionShowDoubleXP = -1;
    int couterShowDoubleXP = 0;
};

}  // namespace Tovrenix::Melodrift
