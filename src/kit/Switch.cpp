/*
 * Gives two looks to one on-off state, which ShowState reads from IsOn and paints.
 */
#include "kit/Switch.h"

#include "engine/text/Icon.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

Switch::Switch(std::string controlName)
    : Toggle(std::move(controlName), Theme::Well, Round),
      knob(Add<Panel>(Place::Left({60, 60}, {10, 0}), Theme::White, Round)) {}

void Switch::ShowState() {
    fill = IsOn() ? Theme::Aqua : Theme::Well;
    // The travel is 140 - 80 = 60. The knob, 60 wide, goes from 10 to 70 and so keeps a margin of
    // 10 at either end.
    knob.ShiftTo({IsOn() ? DefaultSize.x - DefaultSize.y : 0, 0}, Theme::Quick).WithEase(Ease::OutBack);
}

CheckBox::CheckBox(std::string controlName)
    : Toggle(std::move(controlName)),
      box(Add<Panel>(Place::Left({60, 60}), Theme::Well, 16)),
      tick(box.AddInactive<Icon>(Place::Centre({48, 48}), "check", Theme::Ink)) {
    pressedScale = 0.98f;
    box.outline = Theme::BrightGlass;
    box.outlineWidth = 3;
}

void CheckBox::ShowState() {
    box.fill = IsOn() ? Theme::Aqua : Theme::Well;
    tick.SetActive(IsOn());
}

}  // namespace Tovrenix::Melodrift
