#pragma once

#include <map>

#include "core/Helpers.h"
#include "core/scenes/SSRoot.h"
#include "engine/base/Color.h"

namespace Tovrenix::Melodrift {

class Shield;

/// The drawing side of the screen manager: layers, the shields between them, the effects that screens
/// set off, and the loading overlay.
///
/// Camera depths: bottom screen 1, added screens from 5, menu 9, popup n's shield 10 n and the popup
/// 10 n + 1, transition shield 80, top shield 90, loading overlay 91.
class SSSceneLayers : public Node {
public:
    static constexpr int DEPTH_DISTANCE = 10;
    static constexpr int SHIELD_TOP_INDEX = 9;
    /// The first depth that lies above the loading overlay.
    static constexpr int AboveLoadingDepth = (SHIELD_TOP_INDEX + 1) * DEPTH_DISTANCE;
    static constexpr Color m_DefaultShieldColor{0, 0, 0, 0.25f};

    SSSceneLayers();

    /// Shows the overlay at once, whatever `delay` says, and counts one more show. With a `timeOut` in
    /// seconds it hides itself then, and calls back.
    void ShowLoading(float alpha, float timeOut, NoParamCallback callBack, float delay);
    /// Counts one show off, and cancels every pending time-out.
    void HideLoading(bool isForceHide);
    bool IsLoadingShown() const { return m_LoadingCount > 0; }

    /// Fades in the shield under popup number `i` + 1.
    void ShieldOn(int i, Color color = m_DefaultShieldColor);
    /// Fades out the shield of the popup that has just closed.
    void ShieldOff();
    bool IsShieldActive(int i) const;

    void ShieldTopOn(float alpha);
    void ShieldTopOff();
    /// Counted: the clear shield that takes all touches while a change runs.
    void ShowEmptyShield();
    void HideEmptyShield();

    /// A layer drawn right above the cameras of `depth` and under every higher one, for what a screen
    /// sets off: it outlives the screen, and a scene placed later at that depth or below covers it.
    Camera& EffectsAt(int depth);

protected:
    virtual int PopupCount() const = 0;
    /// Orders a scene's cameras into the layer of a camera factor, above the effects already there.
    void SetCameras(SSRoot& root, float factor);
    void AdoptLoadingOverlay(SSRoot& root);

    Node& m_Scenes;
    Handle<SSRoot> m_LoadingTop;

private:
    Shield& CreateShield(int i);
    Routine FadeShieldIn(int i, Color color);
    Routine FadeShieldOut(int i);
    void LowerEffects(int depth);

    Node& m_Effects;
    Node& m_Shields;
    std::map<int, Shield*> m_ListShield;
    Shield& m_ShieldEmpty;
    Shield& m_ShieldTop;
    Owner loadingTimeOuts;
    int m_LoadingCount = 0;
    int m_ShieldEmptyCount = 0;
    bool m_ShieldFading = false;
};

}  // namespace Tovrenix::Melodrift
