/*
 * Composes a picture on a lit stage: turning rays, a glow, the picture, then sparks, in the order
 * they are added. Light can also be used alone on another stage.
 */
#include "screens/rewards/Showcase.h"

#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

// Centred and sized relative to the parent: 1.9 on a stage of 360 units gives 684.
constexpr Place Share(float share) {
    return {.anchor = {.5f, .5f}, .pivot = {.5f, .5f}, .stretch = {share, share}};
}

// Adds the light first, within the initialiser of the `picture` reference, so the picture lies
// over it.
Sprite& AddLitPicture(Node& stage, std::string_view artName, Color light) {
    Showcase::Light(stage, light);
    return stage.Add<Sprite>(Place::Fill(), artName);
}

}  // namespace

void Showcase::Light(Node& stage, Color light) {
    auto& rays = stage.Add<Sprite>(Share(1.9f), "menu/rays", light.WithAlpha(0.34f));
    rays.Animate(24, [&rays](float t) { rays.rotation = 2 * Pi * t; }).WithEase(Ease::Linear).Loop();
    stage.Add<Sprite>(Share(1.7f), "glow", light.WithAlpha(0.35f));
}

Showcase::Showcase(std::string_view artName, Color light) : picture(AddLitPicture(*this, artName, light)) {
    Add<Particles>(Share(1.35f), Twinkles);
    picture.ShiftTo({0, -14}, 1.4f).WithEase(Ease::InOutSine).Loop(true);
}

void Showcase::OnEnable() {
    Motion::PopIn(picture, 0.1f);
}

}  // namespace Tovrenix::Melodrift
