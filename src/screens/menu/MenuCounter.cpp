/*
 * Draws a counter pill and its effects: sparks and a punch when the count rises, a falling "-1"
 * for a spent life, and a pulse while a warning is on. OnUpdate drives the pulse frame by frame,
 * the rest are one-time motions.
 */
#include "screens/menu/MenuCounter.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/text/Icon.h"
#include "kit/Motion.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float PulseLength = 0.9f;
constexpr ParticleStyle Sparks{.art = "spark",
                               .life = {0.4f, 0.8f},
                               .size = {18, 40},
                               .speed = {120, 340},
                               .drag = 3,
                               .colorB = Theme::Amber};

}  // namespace

MenuCounter::MenuCounter(std::string controlName, std::string_view artName, std::string iconName)
    : Button(std::move(controlName), Theme::Well, Round),
      picture(Add<Sprite>(Place::Left({56, 56}, {22, 0}), artName)),
      number(Add<RollingCounter>(Place::Inset(90, 0, 78, 0), Theme::Heading.Left())),
      sparks(picture.Add<Particles>(Place::Fill(), Sparks)),
      spent(Add<Label>(Place::Left({90, 70}, {70, 0}), "-1", Theme::Title.Colored(Theme::Rose))) {
    Add<Panel>(Place::Right({60, 60}, {16, 0}), Theme::BrightGlass, Round)
        .Add<Icon>(Place::Centre({40, 40}), std::move(iconName));
    spent.alpha = 0;
}

void MenuCounter::ChangeTo(int count) {
    // Compared before the roll starts, while the counter still has its old value. An equal or
    // lower count rolls without sparks.
    if (count > Value()) {
        sparks.Burst(14);
        Motion::Punch(*this, 1.14f);
    }
    number.RollTo(count);
}

void MenuCounter::PlaySpend() {
    spent.alpha = 1;
    // Puts the label back at its start, so that a second spend does not begin where the first one
    // ended.
    spent.shift = {};
    spent.ShiftTo({0, 130}, 0.7f);
    spent.FadeTo(0, 0.7f).WithEase(Ease::InQuad);
    Motion::Punch(*this, 0.88f);
}

void MenuCounter::OnUpdate() {
    if (!IsPulsing()) return;
    pulseTime += App().clock.DeltaTime();
    // Back at 0 the swell is 0 too, so a pulse whose warning has gone ends at normal size and
    // colour.
    if (pulseTime >= PulseLength) pulseTime = 0;
    // A smooth rise and fall: 0 at the start, 0.5 after 0.225 seconds, 1 at 0.45 with the picture
    // at 1.28 times its size, then down again.
    const float swell = (1 - std::cos(2 * Pi * pulseTime / PulseLength)) / 2;
    picture.scale = Vec2{1, 1} * Lerp(1, 1.28f, swell);
    number.tint = Lerp(Theme::White, Theme::Rose, swell);
}

}  // namespace Tovrenix::Melodrift
