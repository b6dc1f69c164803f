// How the manager takes one scene in and out: loading, activation, animation and music.

#include "core/scenes/SSApplication.h"
#include "core/scenes/SSSceneManager.h"

namespace Tovrenix::Melodrift {
namespace {

/// Where a newly loaded scene's content waits until it animates.
constexpr Vec2 OutOfView{99999, 0};

}  // namespace

SSRoot* SSSceneManager::GetRoot(const std::string& sceneName) const {
    const auto scene = m_DictAllScene.find(sceneName);
    return scene == m_DictAllScene.end() ? nullptr : scene->second.Get();
}

// Null both for a scene that is not loaded and for one whose root is no SSController, so callers
// have to test the result.
SSController* SSSceneManager::GetController(const std::string& sceneName) const {
    return dynamic_cast<SSController*>(GetRoot(sceneName));
}

bool SSSceneManager::IsSceneActive(const std::string& sceneName) const {
    const SSRoot* root = GetRoot(sceneName);
    return root && root->IsActive();
}

void SSSceneManager::ShowMenu() {
    if (m_Menu) m_Menu->SetActive(true);
}

void SSSceneManager::HideMenu() {
    if (m_Menu) m_Menu->SetActive(false);
}

// The scene is activated first, then placed in its camera layer, then given its data, and only
// then animated, so OnSet has run before the scene comes into view. The shield shown here is taken
// off in FinishOpen.
void SSSceneManager::CmOpen(const Request& request, const Opening& opening) {
    ShowEmptyShield();
    LoadOrActivate(request, [this, request, opening] {
        Helpers::Callback(opening.onLoaded);
        if (SSRoot* root = GetRoot(request.sceneName)) SetCameras(*root, opening.cameraFactor);
        if (SSController* controller = GetController(request.sceneName)) controller->OnSet(request.data);
        PlayAnimation(request.sceneName, opening.immediate ? AnimType::NO_ANIM : AnimType::SHOW,
                      [this, sceneName = request.sceneName, opening] { FinishOpen(sceneName, opening); });
    });
}

// onAnimEnded comes after the new scene has its focus but before the guard is cleared, so stack
// changes made in it belong to the same request.
void SSSceneManager::FinishOpen(const std::string& sceneName, const Opening& opening) {
    SSController* controller = GetController(sceneName);
    if (controller) {
        controller->OnFocus(true);
        controller->OnShow();
    }
    onSceneFocus.Emit(sceneName);
    if (controller) BgmSceneOpen(*controller, opening.musicBelow);
    HideEmptyShield();
    Helpers::Callback(opening.onAnimEnded);
    m_IsBusy = false;
}

// Leaves the guard alone: a close may be one step of a larger change.
void SSSceneManager::CmClose(const std::string& sceneName, bool immediate, bool keepLoaded,
                             NoParamCallback then) {
    // Shields are counted, so a close that overlaps another change does not uncover the screen
    // early. Each one shown here is matched in the callback below.
    ShowEmptyShield();
    if (SSController* controller = GetController(sceneName)) {
        controller->OnFocus(false);
        controller->OnHide();
    }
    PlayAnimation(sceneName, immediate ? AnimType::NO_ANIM : AnimType::HIDE,
                  [this, sceneName, keepLoaded, then = std::move(then)] {
                      // Deactivation has to come before destruction: it looks the controller up by
                      // name to call OnDeactive, and DestroyScene removes that name.
                      SetSceneActive(sceneName, false);
                      if (!keepLoaded && IsDestroyedOnClose(sceneName)) DestroyScene(sceneName);
                      HideEmptyShield();
                      Helpers::Callback(then);
                  });
}

void SSSceneManager::FocusAgain(const std::string& sceneName) {
    // While one screen replaces another, currentKey has already moved on when the popups close, so
    // the name can be that of a screen not loaded yet.
    if (!GetRoot(sceneName)) return;
    SSController* controller = GetController(sceneName);
    if (controller) controller->OnFocus(true);
    onSceneFocus.Emit(sceneName);
    if (controller) BgmSceneClose(*controller);
}

// A scene that is already loaded, by PreLoadScene or because it was cached, is only activated, and
// onLoaded then runs before this returns. The callbacks are stored first because SetSceneActive
// calls OnActive.
void SSSceneManager::LoadOrActivate(const Request& request, NoParamCallback onLoaded) {
    const auto activate = [this, request] {
        if (SSController* controller = GetController(request.sceneName)) {
            controller->OnActive = request.onActive;
            controller->OnDeactive = request.onDeactive;
        }
        SetSceneActive(request.sceneName, true);
    };
    if (GetRoot(request.sceneName)) {
        activate();
        return onLoaded();
    }
    Load(request.sceneName, [this, activate, onLoaded = std::move(onLoaded)](SSRoot& root) {
        // PlayAnimation moves the content back to the origin, so nothing shows between activation
        // and the start of the animation.
        if (auto* motion = root.Find<SSMotion>()) motion->place.position = OutOfView;
        activate();
        OnSceneLoad(root);
        onLoaded();
    });
}

void SSSceneManager::PreLoadScene(const std::string& sceneName) {
    Load(sceneName, [this](SSRoot& root) {
        // Left inactive, with no callbacks stored; a later open finds the root and activates it.
        root.SetActive(false);
        OnSceneLoad(root);
    });
}

void SSSceneManager::Load(const std::string& sceneName, std::function<void(SSRoot&)> onLoaded) {
    const auto keep = [this, onLoaded = std::move(onLoaded)](SSRoot& root) {
        // Keyed by the root's own name, whereas the lookups use the requested name, so the two
        // must be equal for the scene to be found.
        m_DictAllScene[root.name] = &root;
        root.SetParent(m_Scenes);
        onLoaded(root);
    };
    SSApplication::Instance().LoadLevel(sceneName, settings.m_IsLoadAsync, IsAdditive(sceneName),
                                        Guard(keep));
}

void SSSceneManager::SetSceneActive(const std::string& sceneName, bool active) {
    // Taken out by exchange, so each callback runs once per request. It is called before the
    // root's active state changes.
    if (SSController* controller = GetController(sceneName))
        Helpers::CallbackWithValue(std::exchange(active ? controller->OnActive : controller->OnDeactive, {}),
                                   *controller);
    if (SSRoot* root = GetRoot(sceneName)) root->SetActive(active);
}

bool SSSceneManager::IsAdditive(const std::string& sceneName) const {
    return settings.m_IsAllAdditive || !settings.m_NotAdditiveSceneList.contains(sceneName);
}

// A scene survives its close only if it is additive and has a controller with IsCache set.
bool SSSceneManager::IsDestroyedOnClose(const std::string& sceneName) const {
    const SSController* controller = GetController(sceneName);
    return !IsAdditive(sceneName) || !controller || !controller->IsCache;
}

void SSSceneManager::DestroyScene(const std::string& sceneName) {
    SSRoot* root = GetRoot(sceneName);
    if (!root) return;
    OnSceneUnload(*root);
    // Removed from the map before it is destroyed, so GetRoot no longer finds a scene on its way
    // out.
    m_DictAllScene.erase(root->name);
    SSApplication::Instance().OnUnloaded(*root);
    root->Destroy();
}

// Without a motion, or with NO_ANIM, `then` runs before this returns. HideAll relies on that: its
// top screen is inactive by the time the stack is destroyed.
void SSSceneManager::PlayAnimation(const std::string& sceneName, AnimType animType, NoParamCallback then) {
    SSRoot* root = GetRoot(sceneName);
    SSMotion* motion = root ? root->Find<SSMotion>() : nullptr;
    if (motion) motion->place.position = {};
    if (motion && animType != AnimType::NO_ANIM)
        StartRoutine(IEPlayAnimation(sceneName, motion, animType, std::move(then)));
    else
        then();
}

// The scene may be destroyed during the waits, so the handle is tested again after the first one.
// `then` runs in either case, because it takes off the shield and, for many changes, clears the
// guard.
Routine SSSceneManager::IEPlayAnimation(std::string sceneName, Handle<SSMotion> motion, AnimType animType,
                                        NoParamCallback then) {
    motion->Reset(animType);
    co_await NextFrame();
    if (motion) motion->Play(animType);
    const float seconds = motion ? motion->Time(animType) : 0;
    if (seconds > 0) co_await RealSeconds(seconds);
    co_await EndOfFrame();
    OnAnimationFinish(sceneName);
    then();
}

std::string SSSceneManager::MusicOf(const std::string& sceneName) const {
    const SSController* controller = GetController(sceneName);
    return controller ? controller->CurrentBgm : "";
}

// Global music overrides all types and leaves CurrentBgm as it was. Otherwise SAME copies the
// track from below: over a screen playing "a", a SAME popup stores "a", and a second SAME popup
// above it gets "a" through MusicOf. CUSTOM stores its name but stops the music, and NONE stops it
// without touching CurrentBgm.
void SSSceneManager::BgmSceneOpen(SSController& controller, const std::string& musicBelow) {
    if (!m_GlobalBgm.empty()) return PlayBGM(m_GlobalBgm);
    if (controller.BgmType != Bgm::NONE)
        controller.CurrentBgm = controller.BgmType == Bgm::SAME ? musicBelow : controller.BgmName;
    if (controller.BgmType == Bgm::NONE || controller.BgmType == Bgm::CUSTOM)
        StopBGM();
    else if (!controller.CurrentBgm.empty())
        PlayBGM(controller.CurrentBgm);
}

// Music for a scene that is in front again. Unlike on opening, CUSTOM does not stop the music
// here: its stored track is played if there is one.
void SSSceneManager::BgmSceneClose(const SSController& controller) {
    if (!m_GlobalBgm.empty()) return;
    if (controller.BgmType == Bgm::NONE)
        StopBGM();
    else if (!controller.CurrentBgm.empty())
        PlayBGM(controller.CurrentBgm);
}

}  // namespace Tovrenix::Melodrift
