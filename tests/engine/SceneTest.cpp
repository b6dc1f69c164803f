/*
 * Tests the scene tree: the order of hooks, the lifetime of routines, tweens and callbacks, the
 * drawing order, and the geometry of screen and window. Probe nodes write a word to a shared list
 * whenever something of theirs runs, and a test compares that list with the order it expects. Time
 * moves only through the sandbox's steps and waits, so the results don't depend on the machine's
 * speed. The last two tests need no game and work through tables of sizes.
 */
#include <array>

#include <gmock/gmock.h>

#include "engine/desktop/TurnedWindow.h"
#include "engine/draw/Display.h"
#include "engine/draw/Image.h"
#include "engine/draw/Panel.h"
#include "engine/scene/Camera.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

// Holds the list by reference, so the list must outlive the node. The tests use this to notice
// words written after a node is gone.
class Probe : public Node {
public:
    explicit Probe(Events& events) : events(events) {}

    // The word is taken by value because a coroutine keeps its parameters in its own frame. A
    // reference to a temporary would dangle after the first wait.
    Routine Tick(std::string word) {
        for (;;) {
            co_await Seconds(1);
            events.push_back(word);
        }
    }
    Routine Outer() {
        events.emplace_back("begin");
        // Outer goes on only when Inner has run to its end, so "end" can't come before "inner".
        co_await Inner("inner");
        events.emplace_back("end");
    }
    Routine Inner(std::string word) {
        co_await RealSeconds(0.5);
        co_await EndOfFrame();
        events.push_back(word);
    }
    // Destroying its own node doesn't cut the routine off on the spot: it runs on to its next wait
    // and is never resumed from there.
    Routine DestroyAndGoOn() {
        co_await NextFrame();
        Destroy();
        events.emplace_back("still safe");
        co_await NextFrame();
        events.emplace_back("too far");
    }

    Events& events;
};

class HookProbe : public Probe {
public:
    using Probe::Probe;

protected:
    void OnCreate() override { events.emplace_back("create"); }
    void OnEnable() override { events.emplace_back("enable"); }
    void OnStart() override { events.emplace_back("start"); }
    void OnFixedUpdate() override { events.emplace_back("fixed"); }
    void OnUpdate() override { events.emplace_back("update"); }
    void OnPause(bool paused) override { events.emplace_back(paused ? "pause" : "resume"); }
    void OnQuit() override { events.emplace_back("quit"); }
    void OnDisable() override { events.emplace_back("disable"); }
    void OnDestroy() override { events.emplace_back("destroy"); }
};

// The list is declared before the sandbox and so is destroyed after it. Hooks that run while the
// sandbox is torn down can still write to it.
struct Scene : testing::Test {
    Events events;
    Sandbox box;
};

TEST_F(Scene, HooksRunInOrderAndFollowTheParentsActivity) {
    // A frame slightly longer than a fixed step gives one fixed update in the single frame for
    // which the probe is active.
    box.frameTime = Clock::FixedDeltaTime * 1.1;
    Node& parent = box.Canvas().AddInactive({});
    // Under an inactive parent not even the create hook runs; it waits for the first activation.
    parent.Add<HookProbe>({}, events);
    box.Step();
    EXPECT_THAT(events, ElementsAre());

    parent.SetActive(true);
    box.Step();
    parent.SetActive(false);
    box.Step();
    // Enabled and destroyed without a frame between them, the node gets its enable, disable and
    // destroy hooks, but no second start and no update.
    parent.SetActive(true);
    parent.Destroy();
    box.Step();
    EXPECT_THAT(events, ElementsAre("create", "enable", "start", "fixed", "update", "disable", "enable",
                                    "disable", "destroy"));
}

TEST_F(Scene, APauseStopsGameTimeAndShutdownPausesOnlyOnce) {
    box.Canvas().Add<HookProbe>({}, events);
    box.Step();
    box.PauseFor(100);
    EXPECT_LT(App().clock.Time(), 0.05);
    EXPECT_GT(App().clock.RealTime(), 100);

    events.clear();
    App().SetPaused(true);
    box.Step();
    // The game is already paused here, so the shutdown adds only "quit".
    App().Shutdown();
    EXPECT_THAT(events, ElementsAre("pause", "quit"));
}

TEST_F(Scene, OnlyTimingRoutinesOutlastBeingHidden) {
    auto& probe = box.Canvas().Add<Probe>({}, events);
    probe.StartRoutine(probe.Tick("engine"));
    probe.RunTiming(probe.Tick("timing"));
    box.Wait(1);
    // Hiding ends the ordinary routine for good, and showing the node again doesn't bring it back.
    // The timing routine ticks on.
    probe.SetActive(false);
    probe.SetActive(true);
    box.Wait(1);
    // In the first second "timing" comes before "engine" although it was started later: timing
    // routines run first within a frame.
    EXPECT_THAT(events, ElementsAre("timing", "engine", "timing"));
}

TEST_F(Scene, RoutinesNestAndRealWaitsIgnoreTheTimeScale) {
    auto& probe = box.Canvas().Add<Probe>({}, events);
    // Game time stands still, so the Tick started next never gets past its first wait.
    App().clock.timeScale = 0;
    probe.StartRoutine(probe.Tick("game time"));
    const RoutineHandle outer = probe.StartRoutine(probe.Outer());
    // Just short of Inner's half second of real time.
    box.Wait(0.45);
    EXPECT_TRUE(outer.IsRunning());
    box.Wait(2);
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_THAT(events, ElementsAre("begin", "inner", "end"));
}

TEST_F(Scene, NothingOfADestroyedScreenRunsLater) {
    Signal<> outside;
    auto& screen = box.Canvas().Add<Probe>({}, events);
    auto& child = screen.Add<Probe>({}, events);
    const Handle<Probe> handle = &child;
    // Reaches the list through the child, so a late call would touch a node that no longer exists.
    // A tween, a signal and a guarded reply each hold this callback, and each must let go of it.
    const auto note = [&child] { child.events.emplace_back("too late"); };
    child.StartRoutine(child.Tick("too late"));
    child.RunTiming(child.Inner("too late"));
    child.FadeTo(0, 0.5f).OnComplete(note);
    outside.Connect(child, note);
    auto reply = child.Guard(note);
    // The screen goes in the next frame and takes its child along, long before any of the child's
    // waits or its fade is over.
    screen.StartRoutine(screen.DestroyAndGoOn());

    box.Wait(3);
    outside.Emit();
    reply();
    EXPECT_FALSE(handle);
    EXPECT_THAT(events, ElementsAre("still safe"));
}

TEST_F(Scene, TweensDelayPauseReplaceAndEndExactly) {
    Node& node = box.Canvas().Add({});
    node.FadeTo(0.5f, 1).OnComplete([&] { events.emplace_back("replaced"); });
    // A new fade takes the place of the one before it, whose completion callback is then never
    // called.
    const Tween fade =
        node.FadeTo(0, 1).WithEase(Ease::Linear).Delay(0.5f).OnComplete([&] { events.emplace_back("done"); });
    // Half a second of delay and half of the one-second fade take alpha from 1 to 0.5.
    box.Wait(1);
    fade.SetPaused(true);
    box.Wait(5);
    EXPECT_NEAR(node.alpha, 0.5, 0.01);
    fade.SetPaused(false);
    box.Wait(0.5);
    // The end value is hit exactly, not merely approached by the last frame's step.
    EXPECT_EQ(node.alpha, 0);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Scene, CamerasDrawByDepthAndClipsHold) {
    // Added first but with depth 5, so its red panel is drawn over the blue one that comes later.
    box.Canvas().Add<Camera>(Place::Fill(), 5).Add<Panel>(Place::TopBand(200), Color::Hex(0xFF0000));
    box.Canvas().Add<Panel>(Place::Fill(), Color::Hex(0x0000FF));
    Node& window = box.Canvas().Add(Place::BottomBand(200));
    window.clipsChildren = true;
    // The negative margin makes the panel reach 500 units beyond the window on each side. The
    // samples at 850 and 870 below lie on either side of the window's upper edge, where clipping
    // has to stop it.
    window.Add<Panel>(Place::Fill(-500), Color::Hex(0x00FF00));
    box.Step();

    const auto picture = App().CaptureScreen();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(270, 50).r, 255);
    EXPECT_EQ(picture->At(270, 850).b, 255);
    EXPECT_EQ(picture->At(270, 870).g, 255);
}

TEST(Display, FitsThePhoneIntoAnyWindow) {
    // The screen is kept between 3:4 and 9:21. A window of 1920 by 960 gets 960 * 3 / 4 = 720
    // across, and one of 270 by 2000 gets 270 * 21 / 9 = 630 down. The canvas is then scaled to be
    // at least 1080 by 1920.
    const struct {
        PixelSize window, screen;
        Vec2 canvas;
    } cases[] = {{{540, 960}, {540, 960}, {1080, 1920}},
                 {{720, 960}, {720, 960}, {1440, 1920}},
                 {{540, 1200}, {540, 1200}, {1080, 2400}},
                 {{1920, 960}, {720, 960}, {1440, 1920}},
                 {{270, 2000}, {270, 630}, {1080, 2520}}};
    for (const auto& [window, screen, canvas] : cases) {
        Display display;
        display.SetWindowSize(window);
        EXPECT_EQ(display.ScreenSize(), screen) << window.width << "x" << window.height;
        EXPECT_EQ(display.CanvasSize(), canvas);
        // Holds for windows with bars as well, since the screen sits in their middle.
        EXPECT_EQ(display.WindowToCanvas(window.ToVec2() / 2), canvas / 2);
        display.SetOrientation(Orientation::Landscape);
        EXPECT_EQ(display.CanvasSize(), (Vec2{canvas.y, canvas.x}));
    }
}

TEST(DesktopWindow, TurnsAboutItsMiddleAndStaysOnItsMonitor) {
    const Rect square{{0, 0}, {1280, 1024}};
    // The first window's middle is (640, 512), and so is that of its turned form. The third would
    // start at x = -210 and is pushed back to 0; the fourth is pushed to its monitor's left edge
    // at 1280. The last would be 1600 wide on a monitor of 1000, so it shrinks to 1000 by 500
    // about the same middle.
    const struct {
        Rect window, usable, turned;
    } cases[] = {{{{388, 64}, {504, 896}}, square, {{192, 260}, {896, 504}}},
                 {{{192, 260}, {896, 504}}, square, {{388, 64}, {504, 896}}},
                 {{{0, 0}, {540, 960}}, square, {{0, 210}, {960, 540}}},
                 {{{1300, 50}, {540, 960}}, {{1280, 0}, {1920, 1080}}, {{1280, 260}, {960, 540}}},
                 {{{100, 200}, {800, 1600}}, {{0, 0}, {1000, 2000}}, {{0, 750}, {1000, 500}}}};
    const auto sides = [](const Rect& rect) {
        return std::array{rect.origin.x, rect.origin.y, rect.End().x, rect.End().y};
    };
    for (const auto& [window, usable, turned] : cases)
        EXPECT_EQ(sides(TurnedWindow(window, usable)), sides(turned));
}

}  // namespace
}  // namespace Tovrenix::Melodrift
