/*
 * Builds the popup for the free song: a spinning record above the song's name, its author, a
 * countdown and the play button. The texts start empty and are filled in by the popup through the
 * returned references.
 */
#include "screens/rewards/DailyFreeSongLayout.h"

#include "kit/Kit.h"
#include "screens/rewards/Showcase.h"

namespace Tovrenix::Melodrift {

DailyFreeSongLayout DailyFreeSongLayout::Build(Node& root) {
    auto& frame = root.Add<PopupFrame>(Place::Fill(), "", 940);
    Node& body = frame.body;
    auto& record = body.Add<Showcase>(Place::Top({380, 380}, {0, 30}), "menu/record", Theme::Aqua).picture;
    // One full turn takes six seconds. The linear ease keeps the speed even where the loop starts
    // again.
    record.Animate(6, [&record](float t) { record.rotation = 2 * Pi * t; }).WithEase(Ease::Linear).Loop();

    auto& song = body.Add<Label>(Place::TopBand(90, 460), "", Theme::Title.Plain());
    auto& author = body.Add<Label>(Place::TopBand(56, 550), "", Theme::Body.Colored(Theme::Muted).Plain());
    auto& clock =
        body.Add<Panel>(Place::Top({400, 104}, {0, 644}), Theme::Ink.WithAlpha(0.75f), Panel::Round);
    clock.Add<Icon>(Place::Left({54, 54}, {34, 0}), "timer", Theme::Muted);
    auto& time =
        clock.Add<Label>(Place::Inset(112, 0, 20, 0), "", Theme::Heading.Left().With(&TextStyle::size, 54.f));

    auto& play = body.Add<PillButton>(Place::BottomBand(Theme::ButtonHeight), "play",
                                      PillButton::Kind::Primary, Text::Key("play"), "play_arrow");
    // Must follow the order of the struct's fields: four of them are `Label&`, so a swap would
    // still compile.
    return {frame.title, song, author, time, play};
}

}  // namespace Tovrenix::Melodrift
