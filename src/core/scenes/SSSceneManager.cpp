// The manager's requests and stacks. SSSceneManagerScenes.cpp takes one scene in and out.

#include "core/scenes/SSSceneManager.h"

#include <algorithm>

#include "core/GraphicsQuality.h"
#include "core/scenes/SSApplication.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"

namespace Tovrenix::Melodrift {
namespace {

// The depths listed in SSSceneLayers.h follow 10 × factor + 1, so 0.8 puts the menu at depth 9,
// under the first popup's shield at 10.
constexpr float MenuCameraFactor = 0.8f;
// Added to a tenth of the stack's size: above a lone bottom screen the factor is 0.1 + 0.3 = 0.4,
// which is depth 5.
constexpr float AddedScreenCameraFactor = 0.3f;

bool Holds(const std::vector<std::string>& stack, const std::string& sceneName) {
    return std::ranges::count(stack, sceneName) > 0;
}

// The stack must not be empty, since back() on an empty vector is undefined. Callers test the size
// or count first.
std::string Pop(std::vector<std::string>& stack) {
    std::string top = std::move(stack.back());
    stack.pop_back();
    return top;
}

}  // namespace

SSSceneManager* SSSceneManager::Instance() {
    return App().services.Get<Handle<SSSceneManager>>().Get();
}

void SSSceneManager::OnCreate() {
    if (!GraphicsQuality::IsChosen()) GraphicsQuality::SettingEffect();
    // Instance() answers from this handle, so it is set before the first scene is asked for.
    App().services.Get<Handle<SSSceneManager>>() = this;
    App().input.onBack.Connect(this, &SSSceneManager::OnBackKey);
    CreateLoadingsThenLoadFirstScene();
}

// The overlay is adopted before the first screen is requested, so that screen can already use it.
// Without a loading scene the first screen is requested directly.
void SSSceneManager::CreateLoadingsThenLoadFirstScene() {
    if (settings.m_LoadingSceneName.empty()) return OnFirstSceneLoad();
    const auto adopt = [this](SSRoot& root) {
        AdoptLoadingOverlay(root);
        OnFirstSceneLoad();
    };
    SSApplication::Instance().LoadLevel(settings.m_LoadingSceneName, settings.m_IsLoadAsync, true,
                                        Guard(adopt));
}

void SSSceneManager::OnFirstSceneLoad() {
    if (!settings.m_FirstSceneName.empty()) Screen(settings.m_FirstSceneName);
}

void SSSceneManager::Quit() {
    Log::Info("Quit: Please override this");
}

void SSSceneManager::OnBackKey() {
    if (SSController* front = GetController(CurrentSceneName()))
        front->OnKeyBack();
    else
        Close();
}

// A ticket queue. Two requests made in one frame draw turns 0 and 1; the second goes on only when
// turnsTaken is 1 and the first change has cleared m_IsBusy. Whoever returns from here holds the
// guard and must see that each way out clears it, or all later requests wait forever.
Routine SSSceneManager::WaitForGuard() {
    // In the order asked for: a later screen that overtook an earlier one would not be the one left showing.
    const int turn = turnsGiven++;
    while (m_IsBusy || turn != turnsTaken) co_await EndOfFrame();
    ++turnsTaken;
    m_IsBusy = true;
}

// For use while holding the guard: a refused request ends here, so it has to let the next one in.
void SSSceneManager::Refuse(std::string_view warning) {
    Log::Warning("{}", warning);
    m_IsBusy = false;
}

void SSSceneManager::Screen(std::string sceneName, std::any data, SSCallBackDelegate onActive,
                            SSCallBackDelegate onDeactive) {
    StartRoutine(
        IEScreen({std::move(sceneName), std::move(data), std::move(onActive), std::move(onDeactive)}));
}

Routine SSSceneManager::IEScreen(Request request) {
    co_await WaitForGuard();
    OpenScreen(request);
}

// Called with the guard held. It answers true for a screen in no stack and for the bottom of
// another stack, which is then returned to. It refuses a screen that was added above another one.
// For the bottom of the current stack it only closes what lies above. Wherever it answers false,
// the guard has been released.
bool SSSceneManager::CanOpenScreen(const std::string& sceneName) {
    const std::optional<std::string> key = StackHolding(sceneName);
    if (!key) return true;
    // Compared with the front and not with the key, because the stack under the empty key can hold
    // a screen too.
    if (m_DictScreen.at(*key).front() != sceneName) {
        Refuse("This screen was added to stack!");
        return false;
    }
    if (*key != currentKey) return true;
    // This request waits for a turn of its own, which it can get only once the guard is released
    // below.
    if (CurrentStack().size() > 1) BackToScreen();
    m_IsBusy = false;
    return false;
}

// Needs the guard held, and each path through it ends by clearing m_IsBusy. currentKey moves on
// before the old stack is hidden, because DestroyScenesFrom refuses to touch the current stack.
void SSSceneManager::OpenScreen(const Request& request) {
    if (!CanOpenScreen(request.sceneName)) return;
    const std::string previousKey = std::exchange(currentKey, request.sceneName);
    // The subscript creates the stack on a first visit; CurrentStack() uses at(), which throws for
    // a missing key.
    Stack& stack = m_DictScreen[currentKey];
    if (stack.empty()) stack.push_back(request.sceneName);
    // A stack left earlier keeps its added screens. Asking for A when its stack is A, B gives B as
    // top, so B is shown again through ReturnToStack and A is not opened anew.
    const std::string top = stack.back();

    onScreenStartChange.Emit(request.sceneName);
    if (settings.m_ClearOnLoad) HideAll(previousKey);
    // Runs from onAnimEnded, before FinishOpen clears the guard, so no other request can come
    // between the opening and the hiding.
    const auto leaveLate = [this, previousKey] {
        if (!settings.m_ClearOnLoad) HideAll(previousKey);
    };
    const auto show = [=, this](SSRoot&) {
        if (top == request.sceneName) return CmOpen(request, {.onAnimEnded = leaveLate});
        leaveLate();
        ReturnToStack(top);
    };
    // Loading the empty scene drops every scene that this manager does not hold.
    SSApplication::Instance().LoadLevel("SSEmpty", false, false, Guard(show));
}

// Does the closing steps of FinishOpen for a screen that is already loaded, without data or
// animation, and so has to clear the guard itself.
void SSSceneManager::ReturnToStack(const std::string& top) {
    SetSceneActive(top, true);
    if (SSController* controller = GetController(top)) {
        controller->OnFocus(true);
        controller->OnShow();
        onSceneFocus.Emit(top);
        // Passing the controller its own track as the music below lets a screen of type SAME keep
        // the track it had.
        BgmSceneOpen(*controller, controller->CurrentBgm);
    }
    m_IsBusy = false;
}

// Only the top screen needs hiding, as the ones below it were deactivated when they were covered.
// The names stay in the stack for a later return, unless the bottom screen is one that is
// destroyed on close; then the whole stack goes.
void SSSceneManager::HideAll(const std::string& stackKey) {
    CloseAllPopUp();
    // A copy, because DestroyScenesFrom pops names from the stored stack while the front name is
    // still in use.
    const Stack stack = m_DictScreen.at(stackKey);
    if (stack.empty()) return;
    CmClose(stack.back(), true, true, {});
    if (IsDestroyedOnClose(stack.front())) DestroyScenesFrom(stack.front());
}

void SSSceneManager::AddScreen(std::string sceneName, std::any data, SSCallBackDelegate onActive,
                               SSCallBackDelegate onDeactive) {
    StartRoutine(
        IEAddScreen({std::move(sceneName), std::move(data), std::move(onActive), std::move(onDeactive)}));
}

Routine SSSceneManager::IEAddScreen(Request request) {
    co_await WaitForGuard();
    if (StackHolding(request.sceneName)) co_return Refuse("This screen was added to stack!");
    if (CurrentStack().empty()) co_return Refuse("Main screen is not exist, can't add this screen above!");

    const std::string below = CurrentStack().back();
    // Runs once the new screen is loaded, so the one below stays in view during loading and moves
    // back while the new one animates in.
    const auto cover = [this, below] {
        if (SSController* controller = GetController(below)) controller->OnFocus(false);
        PlayAnimation(below, AnimType::HIDE_BACK, [this, below] { SetSceneActive(below, false); });
    };
    // Runs at the end of the animation, still under the guard. Until then CurrentSceneName() names
    // the screen below, even for listeners of onSceneFocus. IsCache keeps an additive screen
    // loaded after it closes.
    const auto push = [this, sceneName = request.sceneName] {
        if (SSController* controller = GetController(sceneName)) controller->IsCache = true;
        CurrentStack().push_back(sceneName);
    };
    const float factor = static_cast<float>(CurrentStack().size()) / DEPTH_DISTANCE + AddedScreenCameraFactor;
    const Opening opening{factor, false, MusicOf(below), cover, push};
    CmOpen(request, opening);
}

void SSSceneManager::PopUp(std::string sceneName, std::any data, SSCallBackDelegate onActive,
                           SSCallBackDelegate onDeactive) {
    StartRoutine(
        IEPopUp({std::move(sceneName), std::move(data), std::move(onActive), std::move(onDeactive)}));
}

Routine SSSceneManager::IEPopUp(Request request) {
    co_await WaitForGuard();
    if (IsSceneActive(request.sceneName)) {
        // A one-use pass for IEClose. Without it the close would wait for the guard held here,
        // while this routine waits for the close.
        m_CanClose = true;
        while (IsSceneActive(request.sceneName)) co_await EndOfFrame();
        // The close that got past has cleared the guard, and another request may have taken it.
        const bool guardWasCleared = !std::exchange(m_CanClose, false);
        while (guardWasCleared && m_IsBusy) co_await EndOfFrame();
        m_IsBusy = true;
    }
    // Tested after the wait, since another request may have opened the same popup meanwhile.
    if (Holds(m_StackPopUp, request.sceneName)) co_return Refuse("This popup was added to stack!");

    const std::string below = CurrentSceneName();
    // Counted before the push: the first popup gets index 0, its shield lies at depth 10, and its
    // factor 1 gives depth 11.
    const int index = PopupCount();
    m_StackPopUp.push_back(request.sceneName);
    ShieldOn(index);
    const auto unfocus = [this, below] {
        if (SSController* controller = GetController(below)) controller->OnFocus(false);
    };
    const Opening opening{index + 1.f, false, MusicOf(below), {}, unfocus};
    CmOpen(request, opening);
}

void SSSceneManager::LoadMenu(std::string sceneName, SSCallBackDelegate onActive,
                              SSCallBackDelegate onDeactive) {
    After(EndOfFrame(),
          [this, request = Request{std::move(sceneName), {}, std::move(onActive), std::move(onDeactive)}] {
              // The menu enters no stack, so Close and the back key do not reach it; ShowMenu and
              // HideMenu work through this handle.
              const auto keep = [this, sceneName = request.sceneName] { m_Menu = GetRoot(sceneName); };
              CmOpen(request, {.cameraFactor = MenuCameraFactor, .onLoaded = keep});
          });
}

void SSSceneManager::Close(bool immediate, NoParamCallback callback) {
    StartRoutine(IEClose(immediate, std::move(callback)));
}

Routine SSSceneManager::IEClose(bool immediate, NoParamCallback callback) {
    if (!std::exchange(m_CanClose, false)) co_await WaitForGuard();
    // The callback runs before the guard is cleared, so a request made inside it waits until this
    // close is over.
    const auto finish = [this, callback] {
        Helpers::Callback(callback);
        m_IsBusy = false;
    };
    if (!m_StackPopUp.empty())
        CloseFrontPopup(immediate, finish);
    else if (CurrentStack().size() > 1)
        CloseTopScreen(immediate, finish);
    else
        m_IsBusy = false;
}

// The name is popped first, so that CurrentSceneName() in the capture gives the scene which will
// be in front afterwards.
void SSSceneManager::CloseFrontPopup(bool immediate, NoParamCallback then) {
    const std::string closing = Pop(m_StackPopUp);
    CmClose(closing, immediate, false, [this, front = CurrentSceneName(), then = std::move(then)] {
        ShieldOff();
        FocusAgain(front);
        Helpers::Callback(then);
    });
}

// Needs at least two screens in the stack, as the one below becomes the top. Both animations start
// together, and `then` follows the closing screen's.
void SSSceneManager::CloseTopScreen(bool immediate, NoParamCallback then) {
    const std::string closing = Pop(CurrentStack());
    const std::string top = CurrentStack().back();
    CmClose(closing, immediate, false, std::move(then));
    SetSceneActive(top, true);
    PlayAnimation(top, immediate ? AnimType::NO_ANIM : AnimType::SHOW_BACK, [this, top] { FocusAgain(top); });
}

void SSSceneManager::CloseAllPopUp() {
    // The count taken at the start bounds the loop, so a popup opened by a callback cannot prolong
    // it. The second test stops it when a callback has closed some already, as Pop needs a popup
    // to take.
    for (int open = PopupCount(); open > 0 && PopupCount() > 0; --open) CloseFrontPopup(true, {});
}

void SSSceneManager::BackToScreen() {
    StartRoutine(IEBackToScreen());
}

Routine SSSceneManager::IEBackToScreen() {
    co_await WaitForGuard();
    CloseAllPopUp();
    // One added screen leaves with its animation, and the guard is cleared when that ends. With A,
    // B, C both C and B close at once without animation.
    if (CurrentStack().size() == 2) co_return CloseTopScreen(false, [this] { m_IsBusy = false; });
    while (CurrentStack().size() > 1) CloseTopScreen(true, {});
    m_IsBusy = false;
}

void SSSceneManager::Reset(std::any data, SSCallBackDelegate onActive, SSCallBackDelegate onDeactive) {
    if (CurrentStack().empty()) return;
    CloseAllPopUp();
    // Emptying the stack first matters: a bottom screen still held by the current stack would
    // count as open already and not be loaded again.
    Screen(DestroyCurrentStack(), std::move(data), std::move(onActive), std::move(onDeactive));
}

void SSSceneManager::GoHome() {
    const std::string& home = settings.m_HomeSceneName;
    if (home.empty() || (!CurrentStack().empty() && CurrentStack().back() == home)) return Quit();
    // OpenScreen expects a held guard, and this path does not go through WaitForGuard.
    m_IsBusy = true;
    OpenScreen({home});
}

std::string SSSceneManager::CurrentSceneName() const {
    if (!m_StackPopUp.empty()) return m_StackPopUp.back();
    return CurrentStack().empty() ? "" : CurrentStack().back();
}

// Looks at the current stack and the popups only. A screen kept in another stack counts as absent
// here, while StackHolding searches all screen stacks but no popups.
bool SSSceneManager::IsSceneInAnyStack(const std::string& sceneName) const {
    return Holds(CurrentStack(), sceneName) || Holds(m_StackPopUp, sceneName);
}

std::optional<std::string> SSSceneManager::StackHolding(const std::string& sceneName) const {
    for (const auto& [key, stack] : m_DictScreen)
        if (Holds(stack, sceneName)) return key;
    return std::nullopt;
}

// With a stack A, B, C, asking for B destroys C, then B, and leaves A. A loaded scene that is in
// no stack has no key, skips the loop and is destroyed by the last line.
void SSSceneManager::DestroyScenesFrom(const std::string& sceneName) {
    if (!GetRoot(sceneName)) return Log::Warning("No exist scene to destroy: {}", sceneName);
    if (Holds(m_StackPopUp, sceneName)) return Log::Warning("This pop up is active now: {}", sceneName);
    const std::optional<std::string> key = StackHolding(sceneName);
    if (key == currentKey)
        return Log::Warning("Can't destroy this scene. It's in an active stack: {}", sceneName);
    while (key && Holds(m_DictScreen.at(*key), sceneName)) DestroyScene(Pop(m_DictScreen.at(*key)));
    DestroyScene(sceneName);
}

// Listing A alone keeps A but not B above it, which the second loop removes. Listing B alone saves
// neither, as the first loop destroys the stack from A up. Loaded scenes outside the stacks, the
// menu among them, go too unless listed.
void SSSceneManager::DestroyInactiveScenes(const std::set<std::string>& exceptList) {
    for (const auto& [key, stack] : m_DictScreen)
        if (!key.empty() && !stack.empty() && !exceptList.contains(key)) DestroyScenesFrom(key);
    // Walks a copy, because DestroyScene erases entries from the map.
    for (const auto& scene : std::map(m_DictAllScene))
        if (!exceptList.contains(scene.first)) DestroyScenesFrom(scene.first);
}

std::string SSSceneManager::DestroyCurrentStack() {
    std::string bottom = StackScreenBottom();
    while (!CurrentStack().empty()) DestroyScene(Pop(CurrentStack()));
    currentKey.clear();
    // With the key cleared this is the stack under the empty key, not the one emptied above. It
    // may still hold a name left by DestroyCurrentStackWithoutDestroyScene.
    CurrentStack().clear();
    return bottom;
}

// The top screen stays loaded and becomes the only entry under the empty key. Screens below it
// remain listed under their former key.
std::string SSSceneManager::DestroyCurrentStackWithoutDestroyScene() {
    if (CurrentStack().empty()) return {};
    std::string top = Pop(CurrentStack());
    currentKey.clear();
    CurrentStack() = {top};
    return top;
}

}  // namespace Tovrenix::Melodrift
