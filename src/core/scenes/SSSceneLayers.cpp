/*
 * Stacks scenes, effects and touch shields by camera depth, and runs the shield fades and the
 * loading overlay. A layer's index times DEPTH_DISTANCE is its base depth, and SetCameras numbers
 * a scene's cameras upwards from there. Shield fades share m_ShieldFading, so one runs at a time
 * while the others poll. The loading overlay and the empty shield are counted, so overlapping
 * requests keep them up.
 */
#include "core/scenes/SSSceneLayers.h"

#include <algorithm>
#include <cmath>

#include "core/scenes/SSController.h"
#include "engine/Application.h"
#include "engine/draw/Panel.h"

namespace Tovrenix::Melodrift {
namespace {

// Seconds
constexpr float FadeInTime = 0.5f;
constexpr float FadeOutTime = 0.1f;
constexpr float FadePoll = 0.05f;

constexpr float FadedAlpha = 3 / 255.f;
constexpr int SolidCameraDepth = -100;

}  // namespace

/// A sheet over the whole screen that takes every touch.
class Shield : public Camera {
public:
    explicit Shield(int depth) : Camera(depth) { touchable = true; }

    Tween FadeAlpha(float from, float to, float seconds) {
        return Animate(seconds, [this, from, to](float t) {
            sheet.fill = sheet.fill.from.WithAlpha(Lerp(from, to, t));
        });
    }

    Panel& sheet = Add<Panel>(Place::Fill(), Color{0, 0, 0, 0});
};

// Members are initialised in the order the class declares them. CreateShield adds to m_Shields, so
// that must be declared before the two shields.
SSSceneLayers::SSSceneLayers()
    : m_Scenes(Add(Place::Fill())),
      // After the scenes, so that effects at a scene's depth are drawn above it.
      m_Effects(Add(Place::Fill())),
      m_Shields(Add(Place::Fill())),
      m_ShieldEmpty(CreateShield(SHIELD_TOP_INDEX - 2)),
      m_ShieldTop(CreateShield(SHIELD_TOP_INDEX - 1)) {
    m_Scenes.name = "Scenes";
    m_Effects.name = "Effects";
    m_Shields.name = "Shields";
    // Every frame starts from a cleared screen, so the bottom camera has nothing to draw.
    Add<Camera>(Place::Fill(), SolidCameraDepth).name = "SolidCamera";
}

Shield& SSSceneLayers::CreateShield(int i) {
    // Shield 0 lies at 1 * DEPTH_DISTANCE, the base depth of a scene placed with factor 1, whose
    // cameras start one above it.
    auto& shield = m_Shields.AddInactive<Shield>(Place::Fill(), (i + 1) * DEPTH_DISTANCE);
    shield.name = "Shield" + std::to_string(i);
    return shield;
}

void SSSceneLayers::SetCameras(SSRoot& root, float factor) {
    const auto* controller = dynamic_cast<SSController*>(&root);
    if (!controller || !controller->shouldChangeCanvasOrder) return;
    std::vector<Camera*> cameras = root.cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    int depth = static_cast<int>(std::lrint(DEPTH_DISTANCE * factor));
    LowerEffects(depth);
    // Old depths count only as an order. Cameras at 7, 2 and 7 get base + 2, base + 1 and base +
    // 3, since the stable sort keeps equals as listed.
    for (Camera* camera : cameras) camera->depth = ++depth;
}

Camera& SSSceneLayers::EffectsAt(int depth) {
    Camera* found = nullptr;
    // The loop runs to its end even after a match, so that it clears out every empty layer. An
    // empty one at the wanted depth goes too, and a new one is made.
    for (const auto& child : m_Effects.Children()) {
        auto& layer = static_cast<Camera&>(*child);
        if (layer.IsDestroyed()) continue;
        if (layer.Children().empty())
            layer.Destroy();
        else if (layer.depth == depth)
            found = &layer;
    }
    if (found) return *found;
    auto& layer = m_Effects.Add<Camera>(Place::Fill(), depth);
    layer.name = "Effects" + std::to_string(depth);
    return layer;
}

// Effects are older than the scene that is being placed, so they go under it, and under its shield.
void SSSceneLayers::LowerEffects(int depth) {
    for (const auto& child : m_Effects.Children())
        if (auto& layer = static_cast<Camera&>(*child); layer.depth > depth) layer.depth = depth;
}

void SSSceneLayers::AdoptLoadingOverlay(SSRoot& root) {
    root.name += "Top";
    SetCameras(root, SHIELD_TOP_INDEX);
    root.SetActive(false);
    root.SetParent(*this);
    m_LoadingTop = &root;
}

void SSSceneLayers::ShowLoading(float alpha, float timeOut, NoParamCallback callBack, float /*delay*/) {
    if (!m_LoadingTop) return;
    ShieldTopOn(alpha);
    m_LoadingTop->SetActive(true);
    ++m_LoadingCount;
    if (timeOut <= 0) return;
    App().routines.After(loadingTimeOuts, Seconds(timeOut), [this, callBack = std::move(callBack)] {
        // The count drops before the callback runs, so the callback may call ShowLoading again
        // without this hide undoing it.
        HideLoading(false);
        Helpers::Callback(callBack);
    });
}

void SSSceneLayers::HideLoading(bool isForceHide) {
    if (!IsLoadingShown()) return;
    // Two calls of ShowLoading need two of HideLoading, unless one is forced, which clears the
    // whole count.
    if (--m_LoadingCount == 0 || isForceHide) {
        m_LoadingCount = 0;
        ShieldTopOff();
        m_LoadingTop->SetActive(false);
    }
    loadingTimeOuts.Renew();
}

void SSSceneLayers::ShieldOn(int i, Color color) {
    StartRoutine(FadeShieldIn(i, color));
}

void SSSceneLayers::ShieldOff() {
    // The closing popup must already be off the count: with 2 left, index 2 is the shield of the
    // third.
    StartRoutine(FadeShieldOut(PopupCount()));
}

bool SSSceneLayers::IsShieldActive(int i) const {
    return m_ListShield.contains(i) && m_ListShield.at(i)->IsActive();
}

Routine SSSceneLayers::FadeShieldIn(int i, Color color) {
    while (m_ShieldFading) {
        co_await Seconds(FadePoll);
        // Popup i exists only while the count is above i. If it closed during the wait, its shield
        // must not come up any more.
        if (PopupCount() <= i) co_return;
    }
    if (i < 0) co_return;
    m_ShieldFading = true;
    // The first use of an index inserts a null pointer, which the next line fills; later popups at
    // i reuse that shield.
    Shield*& shield = m_ListShield[i];
    if (!shield) shield = &CreateShield(i);
    shield->SetActive(true);
    shield->sheet.fill = color.WithAlpha(0);
    shield->FadeAlpha(0, color.a, FadeInTime).WithEase(Ease::OutCubic).OnComplete([this] {
        m_ShieldFading = false;
    });
}

Routine SSSceneLayers::FadeShieldOut(int i) {
    while (m_ShieldFading) co_await Seconds(FadePoll);
    // Checked after the wait, since a new popup may have opened at i by then and needs the shield
    // to stay.
    if (PopupCount() > i || !IsShieldActive(i)) co_return;
    m_ShieldFading = true;
    Shield* shield = m_ListShield.at(i);
    shield->FadeAlpha(shield->sheet.fill.from.a, FadedAlpha, FadeOutTime).OnComplete([this, shield] {
        // The shield is only switched off, as m_ListShield still points to it.
        shield->SetActive(false);
        m_ShieldFading = false;
    });
}

void SSSceneLayers::ShieldTopOn(float alpha) {
    m_ShieldTop.sheet.fill = m_DefaultShieldColor.WithAlpha(alpha);
    m_ShieldTop.SetActive(true);
}

void SSSceneLayers::ShieldTopOff() {
    m_ShieldTop.SetActive(false);
}

void SSSceneLayers::ShowEmptyShield() {
    ++m_ShieldEmptyCount;
    m_ShieldEmpty.SetActive(true);
}

void SSSceneLayers::HideEmptyShield() {
    // Surplus hides stop at 0, so the next single show still raises the shield.
    m_ShieldEmptyCount = std::max(m_ShieldEmptyCount - 1, 0);
    m_ShieldEmpty.SetActive(m_ShieldEmptyCount > 0);
}

}  // namespace Tovrenix::Melodrift
