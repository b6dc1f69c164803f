/*
 * Builds the node tree of the house video: falling tiles behind a card with the logo, a countdown,
 * a close button and a notice. HouseVideo animates the nodes that Build() returns.
 */
#include "services/ads/HouseVideoLayout.h"

#include "kit/Kit.h"
#include "platform/AppInfo.h"

namespace Tovrenix::Melodrift {
namespace {

constexpr float TileHeight = 400;
constexpr int Lanes = 4;
// The lane of each tile, from the top down. Sixteen tiles of 400 make a column of 6400 that starts
// at -3600 and reaches down to 2800; after the full travel it spans 0 to 6400, so its top just
// meets the top of the screen.
constexpr int Melody[] = {0, 2, 1, 3, 0, 3, 2, 0, 1, 3, 1, 2, 0, 3, 1, 2};

Node& AddTiles(Node& screen) {
    auto& tiles = screen.Add(Place::Fill());
    float top = -HouseVideoLayout::TileTravel;
    for (const int lane : Melody) {
        // Each tile is a quarter of the screen wide less 12, and the offset of 6 splits that gap
        // evenly. Lane 2 starts at half the width.
        const Place cell{.anchor = {float(lane) / Lanes, 0},
                         .position = {6, top},
                         .size = {-12, TileHeight - 8},
                         .stretch = {1.f / Lanes, 0}};
        tiles.Add<Panel>(cell, Fill(Theme::Deep.WithAlpha(0.55f), Theme::Ink.WithAlpha(0.55f)), 24);
        top += TileHeight;
    }
    return tiles;
}

}  // namespace

HouseVideoLayout HouseVideoLayout::Build(Node& root) {
    auto& screen = root.Add<Sky>(Place::Fill(), Sky::Colors{Theme::Aqua, Theme::Violet, Theme::Rose});
    screen.touchable = true;
    Node& tiles = AddTiles(screen);

    auto& pitch = screen.Add<Card>(Place::Centre({820, 760}, {0, -40}), Theme::Sheet);
    pitch.Add<Sprite>(Place::Top({820, 820}, {0, -170}), "glow", Theme::Rose.WithAlpha(0.4f));
    pitch.Add<Sprite>(Place::Top({340, 340}, {0, 70}), "logo");
    pitch.Add<Label>(Place::TopBand(140, 440), std::string(AppInfo::Name),
                     Theme::Display.With(&TextStyle::size, 110.f));
    pitch.Add<Label>(Place::TopBand(120, 590, Theme::Margin), Text::Key("splash_tagline"),
                     Theme::Body.Colored(Theme::Muted).Wrapped());

    auto& timer = screen.Add<Panel>(Place::TopLeft(Theme::RoundButton, {Theme::Margin, Theme::Margin}),
                                    Theme::Ink, Panel::Round);
    auto& ring = timer.Add<ProgressRing>(Place::Fill(), Theme::BrightGlass, Theme::Amber, 10);
    // Stays empty until HouseVideo::ShowProgress() writes the seconds.
    auto& secondsLeft = timer.Add<Label>(Place::Fill(), "", Theme::Heading);
    auto& close = screen.Add<IconButton>(Place::TopRight(Theme::RoundButton, {Theme::Margin, Theme::Margin}),
                                         "close", "close", Theme::Ink);

    auto& notice = screen.Add<Card>(Place::Bottom({Theme::ContentWidth, 210}, {0, Theme::Margin}),
                                    Theme::Ink.WithAlpha(0.92f));
    notice.Add<Icon>(Place::Left({84, 84}, {44, 0}), "ondemand_video", Theme::Amber);
    // In a card 210 high the heading takes 28 to 94 and the caption 96 to 190, so a change to one
    // inset usually needs one in the other.
    notice.Add<Label>(Place::Inset(164, 28, 40, 116), Text::Key("video_watch_to_end"), Theme::Heading.Left());
    notice.Add<Label>(Place::Inset(164, 96, 40, 20), Text::Key("video_stand_in"),
                      Theme::Caption.Left().Wrapped());

    // Follows the field order of HouseVideoLayout. The first three are all Node&, so the compiler
    // would not notice a swap.
    return {screen, tiles, pitch, ring, secondsLeft, close};
}

}  // namespace Tovrenix::Melodrift
