/*
 * Builds the widgets of the loading view in one centred column over a backdrop and returns
 * references to those that change later. The texts that depend on the song or the state start
 * empty, and the parts for errors and progress start inactive, until LevelLoader sets them.
 */
#include "gameplay/scene/LevelLoaderLayout.h"

#include "engine/draw/Display.h"
#include "kit/Kit.h"
#include "kit/Medallion.h"
#include "kit/ScreenRatio.h"

namespace Tovrenix::Melodrift {

LevelLoaderLayout LevelLoaderLayout::Build(Node& root) {
    using Kind = PillButton::Kind;
    root.Add<Backdrop>(Place::Fill());
    auto& column = root.Add(Place::Centre({Theme::ContentWidth, 1040}));

    // The busy and error pictures share this place, so only one of them should be active at a
    // time.
    const Place picture = Place::Top({320, 320});
    auto& busy = column.Add(picture);
    busy.Add<SpriteStretch>(Place::Centre({760, 760}), SpriteStretch::Stretch::Both, Display::ReferenceCanvas)
        .Add<Sprite>(Place::Fill(), "glow", Theme::Rose.WithAlpha(0.35f));
    busy.Add<Panel>(Place::Fill(), Theme::Well, Panel::Round)
        .Add<Spinner>(Place::Centre(Spinner::DefaultSize));
    auto& error = column.AddInactive<Medallion>(picture, "music_off");

    auto& title = column.Add<Label>(Place::TopBand(100, 390), "", Theme::Title.Plain());
    auto& message = column.Add<Label>(Place::TopBand(170, 500, Theme::Margin), "",
                                      Theme::Body.Colored(Theme::Muted).Top().Wrapped());

    auto& bar = column.AddInactive<ProgressBar>(Place::Top({680, 26}, {0, 630}), Theme::Well, Theme::Aqua);
    // A child of the bar, so the percentage appears and disappears with it.
    auto& percent = bar.Add<Label>(Place::TopBand(70, 50), "", Theme::Heading);

    auto& retry = column.AddInactive<PillButton>(Place::Top({640, Theme::ButtonHeight}, {0, 720}), "retry",
                                                 Kind::Primary, Text::Key("retry"), "refresh");
    auto& back = column.AddInactive<PillButton>(Place::Top({640, Theme::SmallButtonHeight}, {0, 890}), "back",
                                                Kind::Secondary, Text::Key("maingame_back"), "arrow_back");

    // The order must match the members of the struct: several share a type, and a swapped pair
    // would still compile.
    return {title, busy, error, message, bar, percent, retry, back};
}

}  // namespace Tovrenix::Melodrift
