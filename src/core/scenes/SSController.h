#pragma once

#include <any>

#include "core/scenes/SSRoot.h"

namespace Tovrenix::Melodrift {

class SSController;
using SSCallBackDelegate = std::function<void(SSController&)>;

/// A screen's music rule.
enum class Bgm { NONE = 0, SAME = 1, PLAY = 2, CUSTOM = 3 };

/// The base of every screen and popup, and the root of its scene. Each opening builds a new one.
///
/// A screen hears `OnCreate`, `OnEnable`, `OnSet`, `OnFocus(true)`, `OnShow` and only then
/// `OnEnableFS`. A popup gets `OnEnableFS` right after `OnSet`, and the other two after its show.
/// Closing gives `OnFocus(false)`, `OnHide`, the hide animation, `OnDisable` and `OnDestroy`.
class SSController : public SSRoot {
public:
    virtual void OnStartWithoutSceneManager() {}
    /// At the first start and at each later activation: refresh what is shown.
    virtual void OnEnableFS() {}
    /// The data that the scene was opened with; take it with `std::any_cast<T>(&data)`.
    virtual void OnSet(const std::any& /*data*/) {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// True when the scene has come to the front, false when it is covered or closes.
    virtual void OnFocus(bool /*isFocus*/) {}
    /// The back key, while in front. By default it closes the front popup.
    virtual void OnKeyBack();

    /// Set by the screen manager; each is called once.
    SSCallBackDelegate OnActive;
    SSCallBackDelegate OnDeactive;
    Bgm BgmType = Bgm::NONE;
    std::string BgmName;
    std::string CurrentBgm;
    /// The scene stays loaded after it closes.
    bool IsCache = false;
    bool shouldChangeCanvasOrder = true;
    bool IsStarted = false;

protected:
    /// Overrides of these two must call them.
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace Tovrenix::Melodrift
