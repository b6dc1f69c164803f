/*
 * Lays out a wide range of the kit's widgets on one canvas and takes a picture of them, then
 * checks that the screen audit reports deliberately broken nodes, and that toasts and flying
 * rewards end on time. BuildSampler only fills the node it is given, while the test around it does
 * the typing, waiting and shooting. Each test has its own Sandbox, which supplies the canvas, the
 * input and the passing of time.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Slider.h"
#include "kit/Kit.h"
#include "kit/Motion.h"
#include "kit/Toast.h"
#include "support/Sandbox.h"
#include "support/ScreenAudit.h"

namespace Tovrenix::Melodrift {
namespace {

// Everything hangs in one vertical table inside the popup's body, so a widget added to rows takes
// its place below the earlier ones.
void BuildSampler(Node& root) {
    using Kind = PillButton::Kind;
    root.Add<Backdrop>(Place::Fill());
    auto& body = root.Add<PopupFrame>(Place::Fill(), "The kit", 1500).body;
    auto& rows = body.Add<Table>(Place::TopBand(0), Axis::Vertical, Theme::Gap);

    auto& chips = rows.Add<Table>(Place::TopLeft({0, Chip::Height}), Axis::Horizontal, 16);
    // Only "My songs" begins with M, so one selected chip is drawn between two plain ones.
    for (const char* caption : {"Favourites", "My songs", "Western"})
        chips.Add<Chip>(Place::Left({0, Chip::Height}), caption, caption).SetSelected(caption[0] == 'M');

    auto& card = rows.Add<Card>(Place::TopBand(200));
    card.Add<Avatar>(Place::Left({140, 140}, {30, 0}));
    // Mixes an umlaut, a colour tag and an emoji in one line. The label below adds Vietnamese,
    // Cyrillic, Arabic, Japanese and Korean, so the text needs several scripts, one of them
    // written from right to left.
    card.Add<Label>(Place::Inset(200, 30, 230, 100), "Für [FFC24B]Elise[-] 🎹", Theme::Heading.Left());
    card.Add<Label>(Place::Inset(200, 105, 230, 35), "Tiếng Việt Русский العربية 日本語 한국어",
                    Theme::Caption.Left());
    card.Add<Amount>(Place::Right({0, 60}, {36, 0}), "diamond").counter.Set(320);

    auto& pictures = rows.Add<Grid>(Place::TopBand(0), 7, 110, 12);
    for (const char* art : {"star", "star_empty", "crown", "crown_empty", "icon_heart", "diamond", "spark"})
        pictures.Add<Sprite>({}, art);

    auto& controls = rows.Add<Table>(Place::TopLeft({0, 112}), Axis::Horizontal, 40);
    controls.Add<Switch>(Place::Left(Switch::DefaultSize), "switch").SetOn(true);
    controls.Add<CheckBox>(Place::Left({60, 80}), "tick").SetOn(true);
    controls.Add<IconButton>(Place::Left(Theme::RoundButton), "home", "home");
    // A value between 0 and 1 makes both the track and the filled part visible. The bar and the
    // slider below are set partway for the same effect.
    controls.Add<ProgressRing>(Place::Left({110, 110}), Theme::Well, Theme::Amber, 14).value = 0.7f;
    controls.Add<Spinner>(Place::Left(Spinner::DefaultSize));

    rows.Add<ProgressBar>(Place::TopBand(22), Theme::Well, Theme::Aqua).value = 0.6f;
    rows.Add<Slider>(Place::TopBand(70), "slider", Theme::Well, Theme::Aqua, Theme::White).value = 0.3f;
    rows.Add<TextField>(Place::TopBand(110), "field", "Type here");
    rows.Add<EmptyState>(Place::Top({760, 300}), "favorite_border", "Nothing here yet");
    rows.Add<PillButton>(Place::TopBand(Theme::ButtonHeight), "main", Kind::Primary, "Replay", "replay");
    auto& pair = rows.Add<Grid>(Place::TopBand(0), 2, Theme::SmallButtonHeight, Theme::Gap);
    // A long caption in a button that shares its row, to try the text against a narrow width.
    pair.Add<PillButton>({}, "quiet", Kind::Secondary, "Eine lange Beschriftung");
    pair.Add<PillButton>({}, "price", Kind::Accent, "45").SetArt("diamond");
}

TEST(Kit, EveryWidgetDrawsSoundly) {
    Sandbox box;
    BuildSampler(box.Canvas());
    // The field gets the focus and some text before the picture is taken, so it is drawn in use
    // instead of with its hint.
    box.Press("field");
    box.Type("Canon");
    box.Wait(0.4);
    box.Shoot("Kit");
}

TEST(Kit, TheAuditCatchesWhatAPlayerWouldSeeAsBroken) {
    Sandbox box;
    box.Canvas().Add<Label>(Place::Top({600, 60}), Text::Key("no_such_key"), Theme::Body);
    // Seven words cannot fit a box 90 wide. The matcher below pins only how this message begins.
    box.Canvas().Add<Label>(Place::Top({90, 60}), "Far too many words for this box", Theme::Body);
    box.Canvas().Add<Icon>(Place::Top({60, 60}), "no_such_icon");
    box.Canvas().Add<Sprite>(Place::Top({60, 60}), "no_such_art");
    // The new nodes go through a frame before the audit looks at the screen.
    box.Step();
    // ElementsAre wants exactly these four messages in the order the nodes were added, so an extra
    // report fails the test as well.
    EXPECT_THAT(AuditScreen(),
                testing::ElementsAre("no text for no_such_key", testing::StartsWith("does not fit"),
                                     "missing glyph or icon: no_such_icon", "no picture named no_such_art"));
}

TEST(Kit, AToastGoesByItselfAndRewardsArriveOnce) {
    Sandbox box;
    int arrivals = 0;
    Toast::Show("Copied", 1);
    // The callback belongs to the whole flight, not to each of the 500 diamonds, so arrivals must
    // end at 1. It holds a reference to a local variable and has to run within the two seconds
    // waited here.
    Motion::FlyRewards("diamond", 500, {500, 900}, {500, 100}, [&] { ++arrivals; });
    box.Wait(0.5);
    EXPECT_TRUE(box.ShowsText("Copied"));
    // The toast was asked to last one second: it is still there at 0.5 and must be gone at 2.
    box.Wait(1.5);
    EXPECT_FALSE(box.ShowsText("Copied"));
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Tovrenix::Melodrift
