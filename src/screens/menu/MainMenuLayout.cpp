/*
 * Builds the node tree of the menu: a background under a camera of its own, a top bar with profile
 * button and three counters, a bottom bar with three tabs, and the touch effects. Both bars start
 * outside the screen, shifted by their own height. The glows and the life countdown are created
 * inactive, and the controller switches them on when they are needed.
 */
#include "screens/menu/MainMenuLayout.h"

#include "core/scenes/MenuBar.h"
#include "engine/scene/Camera.h"
#include "kit/Kit.h"
#include "kit/Motion.h"
#include "screens/menu/TouchEffects.h"

namespace Tovrenix::Melodrift {
namespace {

/// Below every screen, where the bars are above them.
constexpr int BackgroundDepth = 0;

/// A beating dot that draws the eye to a button.
Node& AddGlow(Node& button, const Place& where) {
    // The outer node is what gets switched on and off, so the pulsing sprite and the solid dot
    // inside appear together.
    auto& glow = button.AddInactive(where);
    Motion::Pulse(glow.Add<Sprite>(Place::Centre({76, 76}), "glow", Theme::Rose.WithAlpha(0.7f)), 1.5f);
    glow.Add<Panel>(Place::Centre({26, 26}), Theme::Rose, Panel::Round);
    return glow;
}

}  // namespace

MainMenuLayout MainMenuLayout::Build(Node& root) {
    auto& background = root.Add<Camera>(Place::Fill(), BackgroundDepth).Add<Backdrop>(Place::Fill());

    // The negative height pushes the hidden bar up past the top edge; the bottom bar uses a
    // positive one to go down.
    auto& top = root.Add<SlidingBar>(Place::Top({Theme::ScreenWidth, MenuBar::TopHeight}),
                                     Vec2{0, -MenuBar::TopHeight});
    auto& profile =
        top.Add<IconButton>(Place::TopLeft({116, 116}, {Theme::Margin - 4, 32}), "profile", "person");
    auto& pills =
        top.Add<Table>(Place::TopRight({0, MenuCounter::Height}, {Theme::Margin, 44}), Axis::Horizontal, 16);
    const auto pill = [](float width) { return Place::Left({width, MenuCounter::Height}); };
    auto& lives = pills.Add<MenuCounter>(pill(266), "lives", "icon_heart", "add");
    auto& diamonds = pills.Add<MenuCounter>(pill(304), "diamonds", "diamond", "add");
    auto& crowns = pills.Add<MenuCounter>(pill(250), "crowns", "crown", "equalizer");

    // A child of the lives pill, hanging over its lower edge, so it moves along with the pill and
    // the bar.
    auto& countdown = lives.AddInactive<Panel>(Place::Bottom({124, 40}, {0, -26}), Theme::Rose, Panel::Round);
    auto& time =
        countdown.Add<Label>(Place::Inset(8, 0, 8, 0), "", Theme::Heading.With(&TextStyle::size, 28.f));

    auto& bottom =
        root.Add<SlidingBar>(Place::BottomBand(MenuBar::BottomHeight), Vec2{0, MenuBar::BottomHeight});
    auto& shelf = bottom.Add<Panel>(Place::Fill(), Theme::Ink.WithAlpha(0.86f));
    // Makes the shelf itself take touches, also where no tab lies.
    shelf.touchable = true;
    shelf.Add<Panel>(Place::TopBand(2), Theme::Glass);
    auto& tabs = shelf.Add<Grid>(Place::Top({Theme::ScreenWidth, 0}), 3, MenuBar::BottomHeight);
    auto& songs = tabs.Add<MenuTab>({}, "songsTab", "music_note", Text::Key("menu_songs"));
    auto& battle = tabs.Add<MenuTab>({}, "battleTab", "flash_on", Text::Key("menu_battle"));
    auto& settings = tabs.Add<MenuTab>({}, "settingsTab", "settings", Text::Key("menu_settings"));

    root.Add<TouchEffects>(Place::Fill());

    // The values follow the field order of MainMenuLayout. The backdrop must contain a Particles
    // node, since the result of Find is dereferenced unchecked.
    return {background,
            *background.Find<Particles>(),
            top,
            bottom,
            profile,
            lives,
            diamonds,
            crowns,
            countdown,
            time,
            {&songs, &battle, &settings},
            AddGlow(battle, Place::Top({}, {52, 40})),
            AddGlow(diamonds, Place::TopRight({}, {18, 12}))};
}

}  // namespace Tovrenix::Melodrift
