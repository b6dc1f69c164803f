#pragma once

#include <any>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/scenes/SSController.h"
#include "core/scenes/SSMotion.h"
#include "core/scenes/SSSceneLayers.h"
#include "engine/base/Signal.h"

namespace Tovrenix::Melodrift {

/// Owns every screen and popup: one stack of screens per bottom screen, a stack of popups above the
/// current one, and a menu between them. Changes run one at a time; a request waits for its turn.
/// Game code goes through the router, `SceneManager`.
class SSSceneManager : public SSSceneLayers {
public:
    /// What the boot scene decides.
    struct Settings {
        std::string m_LoadingSceneName;
        std::string m_FirstSceneName;
        std::string m_HomeSceneName;
        bool m_IsLoadAsync = false;
        /// Leave the previous stack before the new screen opens, not after.
        bool m_ClearOnLoad = true;
        bool m_IsAllAdditive = true;
        std::set<std::string> m_NotAdditiveSceneList;
    };

    explicit SSSceneManager(Settings settings) : settings(std::move(settings)) {}
    /// Null before the boot scene has made one.
    static SSSceneManager* Instance();

    void Screen(std::string sceneName, std::any data = {}, SSCallBackDelegate onActive = {},
                SSCallBackDelegate onDeactive = {});
    void AddScreen(std::string sceneName, std::any data = {}, SSCallBackDelegate onActive = {},
                   SSCallBackDelegate onDeactive = {});
    /// For a popup that is shown already, this holds up all other changes until that one is closed.
    void PopUp(std::string sceneName, std::any data = {}, SSCallBackDelegate onActive = {},
               SSCallBackDelegate onDeactive = {});
    /// The menu is given no data.
    void LoadMenu(std::string sceneName, SSCallBackDelegate onActive = {},
                  SSCallBackDelegate onDeactive = {});
    /// Closes the front popup, else the top added screen. With neither it skips the callback.
    void Close(bool immediate = false, NoParamCallback callback = {});
    /// Destroys the current stack and opens its bottom screen again.
    void Reset(std::any data = {}, SSCallBackDelegate onActive = {}, SSCallBackDelegate onDeactive = {});
    void GoHome();
    void BackToScreen();
    void CloseAllPopUp();

    /// The front popup's name, else the top screen's, else empty.
    std::string CurrentSceneName() const;
    std::string StackScreenBottom() const { return CurrentStack().empty() ? "" : CurrentStack().front(); }
    SSRoot* GetRoot(const std::string& sceneName) const;
    SSController* GetController(const std::string& sceneName) const;
    bool IsSceneActive(const std::string& sceneName) const;
    bool IsSceneInAnyStack(const std::string& sceneName) const;
    bool IsBusy() const { return m_IsBusy; }
    /// Whether a `Close` would meet the scene that is in front now, with no other change before it.
    bool WouldCloseAtOnce() const { return m_CanClose || (!m_IsBusy && turnsGiven == turnsTaken); }
    Node& SceneRoot() { return m_Scenes; }

    void ShowMenu();
    void HideMenu();
    void SetGlobalBgm(std::string bgmName) { m_GlobalBgm = std::move(bgmName); }
    void ClearGlobalBgm() { m_GlobalBgm.clear(); }

    void PreLoadScene(const std::string& sceneName);
    void DestroyScene(const std::string& sceneName);
    /// Destroys a scene that is not in use, and the scenes above it in its stack.
    void DestroyScenesFrom(const std::string& sceneName);
    void DestroyInactiveScenes(const std::set<std::string>& exceptList);
    /// These two answer with the former bottom and the former top; empty for an empty stack.
    std::string DestroyCurrentStack();
    std::string DestroyCurrentStackWithoutDestroyScene();

    Signal<const std::string&> onScreenStartChange;
    /// A scene has become the front one, by opening or because the one above it closed.
    Signal<const std::string&> onSceneFocus;

protected:
    void OnCreate() override;
    int PopupCount() const override { return static_cast<int>(m_StackPopUp.size()); }

    virtual void OnFirstSceneLoad();
    virtual void Quit();
    virtual void PlayBGM(const std::string& /*bgmName*/) {}
    virtual void StopBGM() {}
    virtual void OnSceneLoad(SSRoot& /*root*/) {}
    virtual void OnSceneUnload(SSRoot& /*root*/) {}
    virtual void OnAnimationFinish(const std::string& /*sceneName*/) {}

private:
    /// Bottom first.
    using Stack = std::vector<std::string>;

    struct Request {
        std::string sceneName;
        std::any data;
        SSCallBackDelegate onActive;
        SSCallBackDelegate onDeactive;
    };
    struct Opening {
        float cameraFactor = 0;
        bool immediate = true;
        std::string musicBelow;
        NoParamCallback onLoaded;
        NoParamCallback onAnimEnded;
    };

    // Requests
    Routine WaitForGuard();
    Routine IEScreen(Request request);
    Routine IEAddScreen(Request request);
    Routine IEPopUp(Request request);
    Routine IEClose(bool immediate, NoParamCallback callback);
    Routine IEBackToScreen();
    void Refuse(std::string_view warning);
    void OnBackKey();

    // Stacks
    bool CanOpenScreen(const std::string& sceneName);
    void OpenScreen(const Request& request);
    void ReturnToStack(const std::string& top);
    void HideAll(const std::string& stackKey);
    void CloseFrontPopup(bool immediate, NoParamCallback then);
    void CloseTopScreen(bool immediate, NoParamCallback then);
    const Stack& CurrentStack() const { return m_DictScreen.at(currentKey); }
    Stack& CurrentStack() { return m_DictScreen.at(currentKey); }
    std::optional<std::string> StackHolding(const std::string& sceneName) const;

    // One scene's way in and out
    void CreateLoadingsThenLoadFirstScene();
    void CmOpen(const Request& request, const Opening& opening);
    void FinishOpen(const std::string& sceneName, const Opening& opening);
    void CmClose(const std::string& sceneName, bool immediate, bool keepLoaded, NoParamCallback then);
    void LoadOrActivate(const Request& request, NoParamCallback onLoaded);
    void Load(const std::string& sceneName, std::function<void(SSRoot&)> onLoaded);
    void SetSceneActive(const std::string& sceneName, bool active);
    void PlayAnimation(const std::string& sceneName, AnimType animType, NoParamCallback then);
    Routine IEPlayAnimation(std::string sceneName, Handle<SSMotion> motion, AnimType animType,
                            NoParamCallback then);
    void FocusAgain(const std::string& sceneName);
    bool IsAdditive(const std::string& sceneName) const;
    bool IsDestroyedOnClose(const std::string& sceneName) const;
    std::string MusicOf(const std::string& sceneName) const;
    void BgmSceneOpen(SSController& controller, const std::string& musicBelow);
    void BgmSceneClose(const SSController& controller);

    Settings settings;
    std::map<std::string, Handle<SSRoot>> m_DictAllScene;
    /// By bottom screen. The stack under the empty key belongs to no screen.
    std::map<std::string, Stack> m_DictScreen{{"", {}}};
    std::string currentKey;
    Stack m_StackPopUp;
    Handle<SSRoot> m_Menu;
    std::string m_GlobalBgm;
    /// The guard: a change is under way.
    bool m_IsBusy = false;
    int turnsGiven = 0;
    int turnsTaken = 0;
    /// Lets one close past the guard while a popup waits to be opened again.
    bool m_CanClose = false;
};

}  // namespace Tovrenix::Melodrift
