/*
 * Builds the popup as one vertical table inside the frame and returns references to the parts that
 * the controller changes later. Rows that depend on the run, the balance or an available video
 * start inactive, and the controller switches them on.
 */
#include "gameplay/continue/ContinuePopUpLayout.h"

#include "gameplay/continue/CountdownView.h"
#include "kit/Kit.h"
#include "kit/RecordView.h"

namespace Tovrenix::Melodrift {

ContinuePopUpLayout ContinuePopUpLayout::Build(Node& root) {
    using Kind = PillButton::Kind;
    constexpr float MarkerSize = 104;
    auto& frame = root.Add<PopupFrame>(Place::Fill(), Text::Key("pu_continue_title"), 0);
    auto& rows = frame.body.Add<Table>(Place::TopBand(0), Axis::Vertical, Theme::Gap);

    auto& clock = rows.Add(Place::TopBand(330));
    // The offset centres the glow on the ring: -170 + 640 / 2 = 150, which is also half of the
    // ring's 300.
    clock.Add<Sprite>(Place::Top({640, 640}, {0, -170}), "glow", Theme::Rose.WithAlpha(0.3f));
    auto& countdown = clock.Add<CountdownView>(Place::Top({300, 300}));

    auto& stars = rows.AddInactive<RecordView>(Place::Top({0, MarkerSize}), "star", MarkerSize);
    auto& crowns = rows.AddInactive<RecordView>(Place::Top({0, MarkerSize}), "crown", MarkerSize);
    auto& message = rows.Add<Label>(Place::TopBand(130), "", Theme::Heading.Wrapped());

    auto& pay =
        rows.Add<Button>(Place::TopBand(Theme::ButtonHeight), "continue", Theme::Action, Panel::Round);
    pay.Add<Icon>(Place::Left({72, 72}, {44, 0}), "play_arrow", Theme::Ink);
    // The insets keep the caption clear of its neighbours. The icon ends at 44 + 72 = 116, before
    // 132, and the price tag takes 18 + 250 = 268 of the 290 on the right.
    pay.Add<Label>(Place::Inset(132, 0, 290, 0), Text::Key("pu_continue_button"),
                   Theme::Heading.Colored(Theme::Ink).Left());
    auto& priceTag = pay.Add<Panel>(Place::Right({250, 100}, {18, 0}), Theme::Deep, Panel::Round);
    priceTag.Add<Sprite>(Place::Left({60, 60}, {32, 0}), "diamond");
    auto& price = priceTag.Add<Label>(Place::Inset(100, 0, 24, 0), "", Theme::Heading);

    auto& shortage = rows.AddInactive<Label>(Place::TopBand(48), Text::Key("pu_continue_short"),
                                             Theme::Caption.Colored(Lerp(Theme::Rose, Theme::White, 0.3f)));
    auto& video = rows.AddInactive<PillButton>(Place::TopBand(Theme::ButtonHeight), "video", Kind::Accent,
                                               Text::Key("pu_continue_video"), "ondemand_video");
    auto& giveUp = rows.Add<PillButton>(Place::TopBand(Theme::SmallButtonHeight), "giveUp", Kind::Quiet,
                                        Text::Key("pu_continue_give_up"));

    // The order must match the fields of the struct. The two record views share a type, as do the
    // two pill buttons, so swapping either pair would still compile.
    return {frame, rows, countdown, stars, crowns, message, pay, price, shortage, video, giveUp};
}

}  // namespace Tovrenix::Melodrift
