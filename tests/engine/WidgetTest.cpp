/*
 * Tests input and the widgets built on it by posting raw touches, keys and text to a sandboxed
 * game and looking at what the widgets report. Posted events wait until the next step, so posting
 * several before a step puts them into the same frame. The fixture is itself an Owner, which lets
 * the tests connect their handlers to it, and buttons made by AddButton share one click counter.
 * The last test parses color tags without a game.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/text/ColorTags.h"
#include "engine/text/Localization.h"
#include "engine/text/TextBlock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecycledList.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::ElementsAre;

struct Widgets : testing::Test, Owner {
    Sandbox box;
    int clicks = 0;

    Button& AddButton(Node& parent, const Place& place) {
        auto& button = parent.Add<Button>(place, "button");
        button.onClick.Connect(*this, [this] { ++clicks; });
        return button;
    }
    // Runs one frame and gives the touches' phases in the order in which the input lists them.
    std::vector<TouchPhase> NextPhases() {
        box.Step();
        std::vector<TouchPhase> phases;
        for (const Touch& touch : App().input.Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(Widgets, TapsWithinOneFrameAreAllSeen) {
    for (int tap = 0; tap < 2; ++tap) {
        box.Post(TouchEvent{0, TouchPhase::Began});
        box.Post(TouchEvent{0, TouchPhase::Ended});
    }
    box.Post(TouchEvent{1, TouchPhase::Began});
    // A finger changes phase at most once a frame, so the four events of finger 0 are spread over
    // frames. Its second tap is a new touch and is listed after finger 1, which has been down all
    // along.
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Began, TouchPhase::Began));
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Ended, TouchPhase::Stationary));
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Stationary, TouchPhase::Began));
}

TEST_F(Widgets, ALaneKeyIsAFingerUntilItIsReleasedOrTheGamePauses) {
    AddButton(box.Canvas(), Place::Fill());
    App().input.SetLaneLocator(*this, [](int lane) {
        // Lane 3 has no place on the screen, so three keys make only two touches. Lane 2 lands at
        // x = 540.
        return lane < 3 ? std::optional(Vec2{lane * 270.f, 9}) : std::nullopt;
    });
    for (const int lane : {1, 2, 3}) box.Post(LaneKeyEvent{lane, true});
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Began, TouchPhase::Began));
    EXPECT_EQ(App().input.Touches()[1].position, (Vec2{540, 9}));
    box.Post(LaneKeyEvent{1, false});
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Ended, TouchPhase::Stationary));
    App().SetPaused(true);
    // Resuming at once doesn't bring the finger back, although its key was never released.
    App().SetPaused(false);
    EXPECT_THAT(NextPhases(), ElementsAre(TouchPhase::Canceled));
    // The keys' touches lie on a button that fills the canvas, and one of them even ends there,
    // but a lane key never clicks.
    EXPECT_EQ(clicks, 0);
}

TEST_F(Widgets, AButtonClicksOnlyWhenTheFingerLiftsOnIt) {
    Button& button = AddButton(box.Canvas(), Place::TopLeft({200, 200}));
    int notes = 0;
    App().services.Get<ButtonSounds>().onPlayNextNote.Connect(*this, [&] { ++notes; });
    box.Press("button");
    // The finger lifts outside the button, so this press doesn't count.
    box.Drag({100, 100}, {500, 100});
    button.SetEnabled(false);
    box.Tap({100, 100});
    button.SetEnabled(true);

    box.Post(TouchEvent{0, TouchPhase::Began, {100, 100}});
    box.Step();
    // Something touchable now covers the button between press and release. The finger lifts at the
    // same spot, but no longer on the button.
    box.Canvas().Add(Place::Fill()).touchable = true;
    box.Post(TouchEvent{0, TouchPhase::Ended, {100, 100}});
    box.Step();
    EXPECT_EQ(clicks, 1);
    // The presses that came to nothing played no note either.
    EXPECT_EQ(notes, 1);
}

TEST_F(Widgets, AListTakesTheDragCoastsAndReusesItsRows) {
    auto& list = box.Canvas().Add<RecycledList<Node>>(Place::TopBand(1000), "list", 180, 20);
    int rowsBuilt = 0;
    list.onRowCreated.Connect(*this, [&](Node& row) {
        ++rowsBuilt;
        AddButton(row, Place::Fill());
    });
    list.onRowShown.Connect(*this, [](Node& row, int index) { row.name = "row" + std::to_string(index); });
    list.SetCount(5000);

    // The drag starts on a row's button. The list takes the finger over, so the button must not
    // click, as checked below.
    box.Drag({500, 900}, {500, 300});
    const float atRelease = list.Offset();
    ASSERT_TRUE(box.WaitUntil([&] { return !list.IsMoving(); }));
    // The list coasts on by more than 500 after the finger has let go.
    EXPECT_GT(list.Offset(), atRelease + 500);
    EXPECT_EQ(clicks, 0);

    list.ScrollToRow(4999);
    // Scrolls back from the very end, so that the next drag has a way to go and then overshoots.
    box.Post(WheelEvent{{500, 500}, -1});
    box.Wait(0.5);
    EXPECT_LT(list.Offset(), list.MaxOffset());
    box.Drag({500, 900}, {500, 100});
    box.Wait(2);
    // After a pull beyond the end the list settles exactly on it.
    EXPECT_EQ(list.Offset(), list.MaxOffset());
    box.Press("row4999/button");
    EXPECT_EQ(clicks, 1);
    // A row and its gap take 200, so 1000 shows five rows, or parts of six while scrolling. No
    // more may be built for all 5000.
    EXPECT_LE(rowsBuilt, 6);

    // The list still stands at its far end, so it has to come back to the rows that are left and
    // hide the spare ones.
    list.SetCount(2);
    box.Step();
    EXPECT_TRUE(box.IsShown("row0"));
    EXPECT_FALSE(box.IsShown("row2"));
}

TEST_F(Widgets, ASliderFollowsTheFingerPastItsEnds) {
    auto& slider = box.Canvas().Add<Slider>(Place::TopLeft({460, 80}), "slider", Color{}, Color{}, Color{});
    // 230 of 460 is the middle.
    box.Tap({230, 40});
    EXPECT_FLOAT_EQ(slider.value, 0.5f);
    // The finger leaves the slider on both axes. The slider keeps following and stops at 1.
    box.Drag({230, 40}, {900, 700});
    EXPECT_EQ(slider.value, 1);
}

TEST_F(Widgets, TextIsEditedByCharacterAndPastesAreCleaned) {
    auto& input = box.Canvas().Add<TextInput>(Place::TopBand(100), "input", "", TextStyle{}, Place::Fill());
    input.maxCharacters = 6;
    std::string submitted;
    input.onSubmit.Connect(*this, [&](const std::string& text) { submitted = text; });
    // Nothing has the focus yet, so this text must go nowhere.
    box.Type("unfocused");
    box.Press("input");
    box.Type("é日本");
    // Left puts the caret before the last character, Backspace removes the middle one, and Home
    // and Delete remove the first. One character is left, with the caret in front of it.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete}) box.PressKey(key);
    // The newline is dropped and the invalid byte becomes U+FFFD. With one character already
    // there, five more fit, so "efg" is cut. The literal is split because "b" would otherwise be
    // read as part of the hex escape.
    box.Type(
        "a\n\xFF"
        "bcdefg");
    box.PressKey(Key::Enter);
    EXPECT_EQ(submitted, "a\uFFFDbcd本");
    EXPECT_FALSE(input.HasFocus());
}

TEST_F(Widgets, TheLatestGrabTakesTheBackKey) {
    int plain = 0, grabbed = 0;
    Owner sheet;
    App().input.onBack.Connect(*this, [&] { ++plain; });
    App().input.GrabBack(sheet, [&] { ++grabbed; });
    box.Back();
    // Renewing the owner ends its grab, and the next press reaches the plain handler again.
    sheet.Renew();
    box.Back();
    EXPECT_EQ(std::pair(plain, grabbed), std::pair(1, 1));
}

TEST_F(Widgets, LabelsFollowTheLanguageAndStayInTheirBox) {
    Localization& table = Localization::Instance();
    // Covers quoted fields with doubled quotes, both kinds of line end and an empty German cell.
    // The second table adds to the first and has its own columns.
    table.LoadCSV(
        "KEY,English,German\r\nleft,\"{0} left, \"\"go\"\"\",Es bleiben nur noch {0} Kacheln\nok,OK,\n");
    table.LoadCSV("KEY,German\nextra,Mehr");
    auto& label = box.Canvas().Add<Label>(Place::Top({400, 60}), Text::Key("left").With(3), TextStyle{});
    EXPECT_EQ(label.GetText().Resolve(), "3 left, \"go\"");
    const float english = label.Block().Size().x;

    table.SetLanguage("German");
    // The label is not touched after the language change and must lay itself out anew.
    EXPECT_GT(label.Block().Size().x, english);
    EXPECT_LE(label.Block().Size().x, 400);
    EXPECT_FALSE(label.Block().IsCut());
    // An empty translation falls back to English, and an unknown key stands for itself.
    EXPECT_EQ(table.Get("ok") + table.Get("extra") + table.Get("unknown"), "OKMehrunknown");

    // A single word far too long for the box, with no space to break at.
    label.SetText(std::string(300, 'W'));
    EXPECT_LE(label.Block().Size().x, 400);
    EXPECT_LE(label.Block().Size().y, 60);
}

TEST(ColorTags, AreTakenOutAndOtherBracketsStay) {
    const TaggedText text =
        ParseColorTags("a[FF0000]b[00FF0080]c[-]d[-][-][no][12345]", Color::Hex(0x0000FF));
    EXPECT_EQ(text.words, "abcd[no][12345]");
    // Each tag taken out opens a span, even the surplus [-]; the leading "a" has none. So spans[1]
    // belongs to "c" and spans[2] to "d", where [-] brings back the red from before. The surplus
    // [-] leaves the base color in place.
    ASSERT_EQ(text.spans.size(), 5u);
    EXPECT_EQ(text.spans[1].color, Color::Hex(0x00FF00, 0x80 / 255.f));
    EXPECT_EQ(text.spans[2].begin, 3u);
    EXPECT_EQ(text.spans[2].color, Color::Hex(0xFF0000));
    EXPECT_EQ(text.spans[4].color, Color::Hex(0x0000FF));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
