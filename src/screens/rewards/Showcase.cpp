#include "screens/rewards/Showcase.h"

#include "engine/draw/Particles.h"
#include "kit/Motion.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr ParticleStyle Twinkles{.art = "spark",
                                 .capacity = 12,
                                 .rate = 5,
                                 .life = {0.8f, 1.6f},
                                 .size = {20, 52},
                                 .speed = {5, 30},
                                 .fadeIn = 0.4f,
                                 .colorB = Theme::Amber};

constexpr Place Share(float share) {
    return {.anchor = {.5f, .5f}, .pivot = {.5f, .5f}, .stretch = {share, share}};
}

Sprite& AddLitPicture(Node& stage, std::string_view artName, Color light) {
    auto& rays = stage.Add<Sprite>(Share(1.9f), "menu/rays", light.WithAlpha(0.34f));
    rays.Animate(24, [&rays](float t) { rays.rotation = 2 * Pi * t; }).WithEase(Ease::Linear).Loop();
    stage.Add<Sprite>(Share(1.7f), "glow", light.WithAlpha(0.35f));
    return stage.Add<Sprite>(Place::Fill(), artName);
}

}  // namespace

Showcase::Showcase(std::string_view artName, Color light) : picture(AddLitPicture(*this, artName, light)) {
    Add<Particles>(Share(1.35f), Twinkles);
    picture.ShiftTo({0, -14}, 1.4f).WithEase(Ease::InOutSine).Loop(true);
}

void Showcase::OnEnable() {
    Motion::PopIn(picture, 0.1f);
}

}  // namespace Tovrenix::Melodrift
