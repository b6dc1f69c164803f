/*
 * The entrance functions put a node into its starting pose at once and leave tweens to bring it to
 * rest, so a delay does not show the final pose first. SetShown and FadeOver work on opacity and
 * the active flag. Celebrate and FlyRewards instead create nodes of their own on other layers, and
 * those nodes destroy themselves when done.
 */
#include "kit/Motion.h"

#include <algorithm>

#include "core/SingletonMono.h"
#include "core/scenes/SSSceneManager.h"
#include "engine/draw/Particles.h"
#include "engine/draw/Sprite.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift::Motion {
namespace {

constexpr ParticleStyle Confetti(Color a, Color b) {
    return {.art = "confetti",
            .capacity = 120,
            .life = {1.1f, 1.9f},
            .size = {18, 34},
            .speed = {500, 1700},
            .spin = {-2, 2},
            .gravity = {0, 1300},
            .drag = 2.4f,
            .fadeOut = 0.35f,
            .colorA = a,
            .colorB = b};
}

/// One burst, which goes when its last piece has fallen.
class ConfettiBurst : public Node {
public:
    void Burst(Vec2 canvasPoint) {
        // Each emitter throws 36 pieces, 72 in all, well within the capacity of 120 apiece. The
        // point is converted for each emitter because pieces are placed in its local space.
        for (Particles* confetti : {&warm, &cool}) confetti->Burst(36, confetti->CanvasToLocal(canvasPoint));
    }

protected:
    void OnUpdate() override {
        // The count is also zero before anything is thrown, so Burst must run before the first
        // update, as it does in Celebrate.
        if (warm.Count() + cool.Count() == 0) Destroy();
    }

private:
    Particles& warm = Add<Particles>(Place::Fill(), Confetti(Theme::Amber, Theme::Rose));
    Particles& cool = Add<Particles>(Place::Fill(), Confetti(Theme::Aqua, Theme::White));
};

/// Above everything, for what outlives the screen that sent it.
class EffectsLayer : public SingletonMono<EffectsLayer, Camera> {
public:
    EffectsLayer() { depth = SSSceneLayers::AboveLoadingDepth - 5; }
};

/// The layer in which a node is drawn.
const Camera* LayerOf(const Node& node) {
    // The search starts at the node itself and the nearest camera wins. Without one the result is
    // null, and Celebrate does nothing.
    for (const Node* at = &node; at; at = at->Parent())
        if (const auto* camera = dynamic_cast<const Camera*>(at)) return camera;
    return nullptr;
}

}  // namespace

void SlideIn(Node& node, float delay, Vec2 from) {
    node.alpha = 0;
    node.shift = from;
    node.FadeTo(1, Theme::Smooth).Delay(delay);
    node.ShiftTo({}, Theme::Smooth).WithEase(Ease::OutCubic).Delay(delay);
}

void PopIn(Node& node, float delay) {
    node.scale = {};
    node.ScaleTo(1, Theme::Smooth).WithEase(Ease::OutBack).Delay(delay);
}

void Punch(Node& node, float size) {
    node.scale = {size, size};
    node.ScaleTo(1, Theme::Smooth).WithEase(Ease::OutBack);
}

Tween Pulse(Node& node, float size, float seconds) {
    node.scale = {1, 1};
    // The loop has no end of its own, so the tween goes back to the caller, who needs it to stop
    // the motion.
    return node.ScaleTo(size, seconds).WithEase(Ease::InOutSine).Loop(true);
}

void SetShown(Node& node, bool shown) {
    if (!shown) {
        node.FadeTo(0, Theme::Quick).OnComplete([&node] { node.SetActive(false); });
        return;
    }
    // Only a node that was inactive starts from nothing. One caught at an opacity of 0.4 while
    // fading out goes on from 0.4 without a jump.
    if (!node.IsActiveSelf()) node.alpha = 0;
    node.SetActive(true);
    node.FadeTo(1, Theme::Smooth);
}

void FadeOver(Node& from, Node& to) {
    SetShown(from, false);
    SetShown(to, true);
}

void Celebrate(const Node& at) {
    const Camera* camera = LayerOf(at);
    SSSceneManager* layers = SSSceneManager::Instance();
    if (!camera || !layers) return;
    layers->EffectsAt(camera->depth).Add<ConfettiBurst>(Place::Fill()).Burst(at.CanvasBounds().Centre());
}

void FlyRewards(std::string_view artName, int count, Vec2 from, Vec2 to, std::function<void()> onArrive) {
    constexpr int MostPictures = 10;
    constexpr float FlightTime = 0.75f;
    constexpr float Stagger = 0.05f;
    constexpr float Scatter = 300;
    // At least one picture flies even for a count of zero or less, so the arrival is still
    // reported. A count of 50 sends ten.
    count = std::clamp(count, 1, MostPictures);
    for (int i = 0; i < count; ++i) {
        auto& picture =
            EffectsLayer::Instance().Add<Sprite>({.pivot = {.5f, .5f}, .size = {72, 72}}, artName);
        picture.scale = {};
        // The golden angle spreads any number of them evenly.
        const Vec2 bend = from + Vec2::FromAngle(i * 2.4f) * Scatter;
        const auto fly = [&picture, from, bend, to](float t) {
            // Nested blends make a curve that is pulled towards the bend without touching it: at t
            // = 0.5 the weights are a quarter, a half and a quarter.
            picture.shift = Lerp(Lerp(from, bend, t), Lerp(bend, to, t), t);
            // The first term grows the picture from nothing, 0.8 at t = 0.1. From about t = 0.15
            // the second is smaller and shrinks it towards 0.8.
            picture.scale = Vec2{1, 1} * std::min(t * 8, Lerp(1.3f, 0.8f, t));
        };
        // Only the last picture carries the callback, so it runs once however many fly. With ten,
        // that is 0.45 + 0.75 = 1.2 seconds after the start.
        const auto land = [&picture, onArrive = i + 1 == count ? onArrive : nullptr] {
            picture.Destroy();
            if (onArrive) onArrive();
        };
        picture.Animate(FlightTime, fly).WithEase(Ease::InOutSine).Delay(i * Stagger).OnComplete(land);
    }
}

}  // namespace Tovrenix::Melodrift::Motion
