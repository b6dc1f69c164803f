/*
 * Plays the reward for a picked diamond: the pill fades in while a diamond flies to its icon, and
 * the landing punches the icon, writes the amount and starts the delayed fade-out.
 */
#include "gameplay/view/DiamondEffectController.h"

#include "engine/draw/Panel.h"
#include "engine/draw/Sprite.h"
#include "gameplay/view/PlayTheme.h"
#include "kit/Motion.h"
#include "kit/TextArea.h"

namespace Tovrenix::Melodrift {

DiamondEffectController::DiamondEffectController()
    : target(Add<Panel>(Place::Fill(), PlayTheme::Plate, Panel::Round)
                 .Add<Sprite>(Place::Left({64, 64}, {24, 0}), "diamond")),
      txtDiamond(Add<TextArea>(Place::Inset(92, 14, 16, -14), Theme::Heading)) {
    alpha = 0;
}

void DiamondEffectController::PlayEffect(Vec2 from, int diamonds) {
    constexpr float Linger = 0.9f;
    FadeTo(1, Theme::Quick);
    // The amount waits for the landing, so during the flight the pill still shows the text of the
    // pick before.
    Motion::FlyRewards("diamond", 1, from, target.CanvasBounds().Centre(), Guard([this, diamonds] {
                           Motion::Punch(target, 1.5f);
                           txtDiamond.Show("+" + std::to_string(diamonds));
                           FadeTo(0, Theme::Smooth).Delay(Linger);
                       }));
}

}  // namespace Tovrenix::Melodrift
