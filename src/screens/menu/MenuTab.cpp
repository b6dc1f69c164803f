/*
 * Builds a tab of the bottom bar and switches its look: colours change at once, while the
 * highlight behind the icon fades.
 */
#include "screens/menu/MenuTab.h"

#include "kit/Motion.h"
#include "kit/Theme.h"

namespace Tovrenix::Melodrift {

MenuTab::MenuTab(std::string controlName, std::string iconName, Text caption)
    : Button(std::move(controlName)),
      highlight(Add<Panel>(Place::Top({170, 92}, {0, 24}), Theme::Aqua.WithAlpha(0.18f), Round)),
      icon(Add<Icon>(Place::Top({72, 72}, {0, 34}), std::move(iconName), Theme::Muted)),
      label(Add<Label>(Place::TopBand(52, 120, 16), std::move(caption),
                       Theme::Caption.Colored(Theme::White).With(&TextStyle::font, Font::Bold))) {
    highlight.alpha = 0;
    label.tint = Theme::Muted;
}

void MenuTab::SetOn(bool value) {
    // Stores the new value and stops if it equals the old one, so repeated calls do not punch the
    // icon again.
    if (std::exchange(on, value) == value) return;
    icon.tint = label.tint = on ? Theme::Aqua : Theme::Muted;
    highlight.FadeTo(on ? 1 : 0, Theme::Quick);
    if (on) Motion::Punch(icon);
}

}  // namespace Tovrenix::Melodrift
