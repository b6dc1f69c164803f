/*
 * Builds a pill of three round buttons at the right edge and wires them to the GM panel and the
 * console. The top one passes each tap to GMTool, which does the counting, and the other two
 * toggle the console with a different flag.
 */
#include "devtools/panel/DeveloperButton.h"

#include "devtools/DevToolsDepth.h"
#include "devtools/console/ConsoleWindow.h"
#include "devtools/panel/GMTool.h"
#include "kit/Kit.h"

namespace Tovrenix::Melodrift {

DeveloperButton::DeveloperButton() : Camera(DevToolsDepth::Button) {
    name = "gmCommand";
    // The pill is sized from this: 3 × 96 + 48 = 336 high, so the keys lie at 12 to 108, 120 to
    // 216 and 228 to 324, with 12 around and between them.
    constexpr Vec2 Key{96, 96};
    // Below the open console, which covers the upper half of the screen.
    auto& pill = Add<Panel>(Place::Right({Key.x + 24, 3 * Key.y + 48}, {12, 220}),
                            Theme::Ink.WithAlpha(0.85f), Panel::Round);
    pill.outline = Theme::BrightGlass;
    pill.outlineWidth = 3;

    auto& gm = pill.Add<Button>(Place::Top(Key, {0, 12}), "gm", Theme::Rose, Panel::Round);
    gm.Add<Label>(Place::TopBand(48, 12), "GM", Theme::Heading.With(&TextStyle::size, 34.f));
    gm.Add<Label>(Place::BottomBand(34, 10), "×3", Theme::Body.With(&TextStyle::size, 24.f));
    // One tap opens nothing by itself: ProcessGM waits for three in quick succession, hence the
    // "×3" on the button.
    gm.onClick.Connect(*this, [] { GMTool::Instance().ProcessGM(); });

    pill.Add<IconButton>(Place::Centre(Key), "console", "code", Theme::Violet).onClick.Connect(*this, [] {
        ConsoleWindow::Instance().ToogleShow(false);
    });
    pill.Add<IconButton>(Place::Bottom(Key, {0, 12}), "compact", "short_text").onClick.Connect(*this, [] {
        ConsoleWindow::Instance().ToogleShow(true);
    });
}

void DeveloperButton::OnDisable() {
    ConsoleWindow::Instance().Show(ConsoleWindow::ShowMode::Hide);
}

}  // namespace Tovrenix::Melodrift
