/*
 * Builds the welcome's node tree once and hands back references to the parts that are switched on
 * later. The steps are children of one centred page and lie over each other there, so whoever
 * holds the layout decides which is seen. Both greetings come from one helper. The offer has two
 * forms, a single song with a play button or a table that takes rows.
 */
#include "screens/onboarding/OnBoardingLayout.h"

#include "kit/Kit.h"
#include "kit/Motion.h"
#include "platform/AppInfo.h"
#include "screens/onboarding/TileDemo.h"
#include "screens/rewards/Showcase.h"

namespace Tovrenix::Melodrift {
namespace {

/// A greeting in large letters, lit and sparkling like the pictures between them.
Node& AddWord(Node& page, const char* key) {
    auto& word = page.AddInactive(Place::MiddleBand(280));
    Showcase::Light(word.Add(Place::Centre({460, 460})), Theme::Rose);
    word.Add<Particles>(Place::Centre({780, 360}), Showcase::Twinkles);
    word.Add<Label>(Place::Fill(), Text::Key(key), Theme::Display);
    return word;
}

}  // namespace

OnBoardingLayout OnBoardingLayout::Build(Node& root) {
    auto& page = root.Add(Place::Centre({Theme::ContentWidth, 1700}));
    const TextStyle lead = Theme::Title.With(&TextStyle::font, Font::Medium).Colored(Theme::Muted);

    auto& hello = AddWord(page, "onboarding_hello");

    auto& welcome = page.AddInactive(Place::Fill());
    welcome.Add<Showcase>(Place::Centre({420, 420}, {0, -230}), "logo", Theme::Rose);
    welcome.Add<Label>(Place::MiddleBand(90, 140), Text::Key("onboarding_welcome"), lead);
    welcome.Add<Label>(Place::MiddleBand(180, 270), std::string(AppInfo::Name),
                       Theme::Display.With(&TextStyle::size, 140.f));

    auto& lesson = page.AddInactive(Place::Fill());
    lesson.Add<TileDemo>(Place::Centre(TileDemo::DefaultSize, {0, -190}));
    lesson.Add<Label>(Place::MiddleBand(110, 300), Text::Key("onboarding_tap"),
                      Theme::Title.With(&TextStyle::size, 80.f));
    lesson.Add<Label>(Place::MiddleBand(150, 440), Text::Key("onboarding_piano"),
                      lead.With(&TextStyle::size, 50.f).Top().Wrapped());

    auto& ready = AddWord(page, "onboarding_ready");

    auto& decor =
        page.AddInactive<Showcase>(Place::Centre({600, 600}, {0, -230}), "menu/record", Theme::Rose);
    // The picture is turned and not its Showcase, so the rest of the Showcase stays still.
    Sprite& record = decor.picture;
    // One turn takes 7 seconds, and t = 0.5 gives Pi, half a turn. As 2 * Pi looks the same as 0,
    // the loop starts again without a jump, and the linear ease keeps the speed even across that
    // seam.
    record.Animate(7, [&record](float t) { record.rotation = 2 * Pi * t; }).WithEase(Ease::Linear).Loop();

    auto& offer = page.AddInactive(Place::Fill());
    offer.Add<Label>(Place::TopBand(100, 40), Text::Key("onboarding_first_song"), lead);
    auto& song =
        offer.Add<Label>(Place::MiddleBand(120, 250), "", Theme::Title.With(&TextStyle::size, 84.f).Plain());
    auto& author =
        offer.Add<Label>(Place::MiddleBand(70, 346), "", lead.With(&TextStyle::size, 46.f).Plain());
    // The pulse goes to this wrapper. The button fills it and beats along.
    auto& beating = offer.Add(Place::Centre({680, 160}, {0, 590}));
    Motion::Pulse(beating, 1.04f);
    auto& play = beating.Add<PillButton>(Place::Fill(), "play", PillButton::Kind::Primary, Text::Key("play"),
                                         "play_arrow");

    auto& list = page.AddInactive<Table>(Place::BottomBand(0, 60), Axis::Vertical, Theme::Gap);
    // References are bound by position, so this order must match the fields in the header. Several
    // are plain Node&, and two swapped ones would still compile.
    return {hello, welcome, lesson, ready, decor, offer, song, author, play, list};
}

}  // namespace Tovrenix::Melodrift
