/*
 * Drives the scene manager through its public requests and checks the outcome as ordered lists of
 * short strings. Recording controllers append to one event list shared through the fixture, and a
 * manager subclass keeps music calls on a list of its own. Requests take effect over time, so a
 * test asks, lets the sandbox run, then reads and empties the list. The last tests put the game's
 * router on the same stack and collect the scene names it signals.
 */
#include <gmock/gmock.h>

#include "core/bus/MessageBus.h"
#include "core/scenes/SSApplication.h"
#include "core/scenes/SSCanvasAnimation.h"
#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/scene/Stage.h"
#include "kit/PopupController.h"
#include "support/Sandbox.h"

namespace Tovrenix::Melodrift {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

class Recorder : public SSController {
public:
    explicit Recorder(Events& events) : events(events) { Add<SSCanvasScaleAnimation>(Place::Fill()); }

    void OnEnableFS() override { Note("fs"); }
    void OnSet(const std::any& data) override {
        // Data has to be passed as a plain string literal, because any_cast to const char* throws
        // for a std::string.
        Note(data.has_value() ? std::any_cast<const char*>(data) : "set");
    }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
    void OnFocus(bool isFocus) override { Note(isFocus ? "focus" : "blur"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const std::string& what) { events.push_back(name + " " + what); }

    Events& events;
};

class Manager : public SSSceneManager {
public:
    using SSSceneManager::SSSceneManager;
    Events music;

protected:
    void PlayBGM(const std::string& bgmName) override { music.push_back(bgmName); }
    void StopBGM() override { music.emplace_back("stop"); }
};

// Member order matters: the factories write to events and Boot needs the sandbox, so both are
// declared before screens. Teardown runs the other way round, so events is still alive while box
// goes.
struct ScreenStack : testing::Test, Owner {
    Events events;
    Sandbox box;
    Manager& screens = Boot();

    Manager& Boot() {
        SSApplication& loader = SSApplication::Instance();
        loader.Register("SSEmpty", [] { return std::make_unique<SSRootAutoDestroy>(); });
        loader.Register("Loading", [] { return std::make_unique<SSController>(); });
        loader.Register("Composer", [] { return std::make_unique<SSRoot>(); });
        for (const char* name :
             {"A", "B", "C", "P", "Q", "HomeUI", "ResultUI", "MainGame", "RatePopUp", "DoubleXPPopup"})
            loader.Register(name, [this] { return std::make_unique<Recorder>(events); });
        auto& manager = App().stage.Root().Add<Manager>(
            Place::Fill(),
            SSSceneManager::Settings{.m_LoadingSceneName = "Loading", .m_HomeSceneName = "HomeUI"});
        box.Step();
        return manager;
    }
    /// Lets every change finish, and answers with what the controllers heard since the last call.
    Events Settle() {
        box.Wait(3);
        // A request that still waits for something fails here, so a test that expects a blocked
        // queue calls box.Wait itself first.
        EXPECT_FALSE(screens.IsBusy());
        return std::exchange(events, {});
    }
    bool TouchesAreBlocked() { return App().stage.HitTest({10, 10}) != nullptr; }
};

TEST_F(ScreenStack, ControllersHearOfChangesInOrder) {
    screens.Screen("A", "data");
    EXPECT_THAT(Settle(), ElementsAre("A data", "A focus", "A show", "A fs"));
    screens.PopUp("P");
    EXPECT_THAT(Settle(), ElementsAre("P set", "P fs", "P focus", "P show", "A blur"));
    EXPECT_EQ(screens.GetRoot("P")->depth, 11);
    box.Back();
    EXPECT_THAT(Settle(), ElementsAre("P blur", "P hide", "A focus", "P destroy"));

    screens.AddScreen("B");
    EXPECT_THAT(Settle(), ElementsAre("A blur", "B set", "B fs", "B focus", "B show"));
    EXPECT_FALSE(screens.IsSceneActive("A"));
    // A is still in the stack under B, so asking for it goes back to it: A gets no new OnSet, and
    // B is hidden but not destroyed.
    screens.Screen("A");
    EXPECT_THAT(Settle(), ElementsAre("B blur", "B hide", "A fs", "A focus"));
    screens.AddScreen("B", "again");
    // The kept B is reused, so its "fs" comes first and it hears "again" after A's blur. On its
    // first opening the blur came first.
    EXPECT_THAT(Settle(), ElementsAre("B fs", "A blur", "B again", "B focus", "B show"));
}

TEST_F(ScreenStack, ScreensAskedForTogetherAllOpenInTurn) {
    screens.Screen("A");
    screens.PopUp("P");
    Settle();
    screens.Screen("B");
    screens.Screen("C");
    screens.PopUp("Q");
    EXPECT_THAT(Settle(),
                testing::IsSupersetOf({"P destroy", "A destroy", "B show", "B destroy", "C show", "Q show"}));
    EXPECT_EQ(screens.CurrentSceneName(), "Q");
    EXPECT_FALSE(box.Logged("Loaded this scene before"));
}

TEST_F(ScreenStack, ALaterRequestNeverOvertakesOneThatWaits) {
    screens.Screen("A");
    screens.Screen("B");
    // Stops at the first idle moment, not after the full three seconds, because that is the
    // earliest point at which C could slip ahead of B.
    ASSERT_TRUE(box.WaitUntil([&] { return !screens.IsBusy(); }));
    screens.Screen("C");
    Settle();
    EXPECT_EQ(screens.CurrentSceneName(), "C");
}

TEST_F(ScreenStack, ADismissedPopupClosesItselfAndNotOneThatOpensFirst) {
    SSApplication::Instance().Register("Shop", [] { return std::make_unique<PopupController>(); });
    screens.Screen("A");
    screens.PopUp("Shop");
    screens.PopUp("P");
    ASSERT_TRUE(box.WaitUntil([&] { return screens.GetRoot("Shop") != nullptr; }));
    // Shop is dismissed while P may still be waiting to open, so closing whatever is on top later
    // would hit P. P has to stay, and one Back from it has to reach A.
    screens.GetController("Shop")->OnKeyBack();
    Settle();
    EXPECT_EQ(screens.CurrentSceneName(), "P");
    box.Back();
    Settle();
    EXPECT_EQ(screens.CurrentSceneName(), "A");
}

TEST_F(ScreenStack, ASceneWithoutAControllerClosesLikeAnyOther) {
    screens.Screen("Composer");
    screens.Screen("A");
    Settle();
    EXPECT_FALSE(screens.GetRoot("Composer"));
    screens.PopUp("Composer");
    screens.Close();
    Settle();
    EXPECT_FALSE(screens.GetRoot("Composer"));
    EXPECT_FALSE(TouchesAreBlocked());
}

TEST_F(ScreenStack, AShownPopupOpensAgainOnceItIsClosed) {
    screens.Screen("A");
    screens.PopUp("P", "first");
    screens.PopUp("P", "second");
    screens.PopUp("Q");
    box.Wait(3);
    // The second request for P cannot start while the first P is shown, and Q waits behind it, so
    // the manager stays busy until Back.
    EXPECT_TRUE(screens.IsBusy());
    EXPECT_FALSE(screens.GetRoot("Q"));
    box.Back();
    EXPECT_THAT(Settle(), testing::IsSupersetOf({"P first", "P destroy", "P second", "Q show"}));
}

TEST_F(ScreenStack, RequestsThatCannotBeMetLeaveItWorking) {
    screens.Reset();
    screens.AddScreen("B");
    screens.Close(false, [] { ADD_FAILURE() << "nothing was closed"; });
    Settle();
    EXPECT_TRUE(box.Logged("Main screen is not exist, can't add this screen above!"));
    screens.GoHome();
    screens.AddScreen("HomeUI");
    Settle();
    EXPECT_TRUE(box.Logged("This screen was added to stack!"));
    screens.GoHome();
    EXPECT_TRUE(box.Logged("Quit: Please override this"));
    screens.Reset("fresh");
    EXPECT_THAT(Settle(), testing::IsSupersetOf({"HomeUI destroy", "HomeUI fresh"}));
}

TEST_F(ScreenStack, ACachedStackComesBackAsItWasLeftUntilItIsDestroyed) {
    screens.Screen("A", {}, [](SSController& controller) { controller.IsCache = true; });
    screens.AddScreen("B");
    screens.Screen("C");
    Settle();
    screens.Screen("A", "lost");
    // The exact match shows that A's whole stack returns with B on top and that "lost" reaches no
    // controller. C is not cached, so it is destroyed.
    EXPECT_THAT(Settle(), ElementsAre("C blur", "C hide", "B fs", "B focus", "B show", "C destroy"));

    screens.Screen("C");
    Settle();
    // The stack set aside goes as a whole, B included, though only A was marked as cached. C is
    // refused because its stack is active.
    screens.DestroyInactiveScenes({});
    EXPECT_THAT(Settle(), ElementsAre("A destroy", "B destroy"));
    EXPECT_TRUE(box.Logged("Can't destroy this scene. It's in an active stack: C"));
}

TEST_F(ScreenStack, MusicFollowsEachScenesRule) {
    const auto rule = [](Bgm type, const char* music) {
        return [=](SSController& controller) {
            controller.BgmType = type;
            controller.BgmName = music;
        };
    };
    screens.Screen("A", {}, rule(Bgm::PLAY, "waltz"));
    screens.PopUp("P", {}, rule(Bgm::SAME, ""));
    screens.PopUp("Q", {}, rule(Bgm::CUSTOM, "own"));
    screens.Close();
    Settle();
    // One entry for each change in turn: A starts "waltz", P keeps to it, Q stops it, and closing
    // Q returns to P and "waltz". The name "own" never reaches PlayBGM.
    EXPECT_THAT(screens.music, ElementsAre("waltz", "waltz", "stop", "waltz"));
}

TEST_F(ScreenStack, NoRunOfOpensAndClosesLeavesAWrongShield) {
    screens.Screen("A");
    Random random(7);
    for (int round = 0; round < 40; ++round) {
        Settle();
        // Adds two yes/no answers, giving 0, 1 or 2 open popups. Shield 0 must be up from one
        // popup on, shield 1 only with both.
        const auto open = [&] { return screens.IsSceneInAnyStack("P") + screens.IsSceneInAnyStack("Q"); };
        EXPECT_EQ(screens.IsShieldActive(0), open() > 0) << "round " << round;
        EXPECT_EQ(screens.IsShieldActive(1), open() > 1) << "round " << round;
        for (int step = 0; step < 5; ++step) {
            ASSERT_TRUE(box.WaitUntil([&] { return !screens.IsBusy(); }));
            // With both popups open only a close is left. Otherwise the draw is 0 or 1, so about
            // half the steps close, even with no popup open.
            if (open() == 2 || random.Range(0, 2) == 0)
                screens.Close(random.Range(0, 2) == 0);
            else
                screens.PopUp(open() == 0 ? "P" : "Q");
        }
    }
}

TEST_F(ScreenStack, TheLoadingOverlayCountsAndAnyHideCancelsTheTimeOuts) {
    int timeOuts = 0;
    // Hiding with nothing shown must not push the count below zero, or the next show would be
    // swallowed.
    screens.HideLoading(false);
    for (const float seconds : {1.f, 2.f})
        screens.ShowLoading(
            0.6f, seconds, [&] { ++timeOuts; }, 9);
    EXPECT_TRUE(box.IsShown("LoadingTop"));
    box.Wait(5);
    // Two shows count 2. The one-second time-out hides once, leaving 1, and cancels the two-second
    // one, so one callback runs and touches stay blocked.
    EXPECT_EQ(timeOuts, 1);
    EXPECT_TRUE(TouchesAreBlocked());
    screens.ShowLoading(0.6f, 0, {}, 0);
    screens.HideLoading(true);
    EXPECT_FALSE(box.IsShown("LoadingTop"));
    EXPECT_FALSE(TouchesAreBlocked());
}

TEST_F(ScreenStack, AnEmptyClipTakesNoTime) {
    auto& motion = box.Canvas().Add<PopupMotion>({});
    motion.SetClip(AnimType::HIDE, {0, [](Node&, float) { ADD_FAILURE() << "nothing to play"; }});
    motion.Reset(AnimType::HIDE);
    motion.Play(AnimType::HIDE);
    box.Step();
    EXPECT_EQ(motion.Time(AnimType::HIDE), 0);
}

struct Router : ScreenStack {
    struct Record : DoubleXPRecord {
        DateTime shown, used;
        DateTime LastTimeShowDoubleXP() const override { return shown; }
        void SetLastTimeShowDoubleXP(DateTime time) override { shown = time; }
        DateTime LastTimeUseDoubleXP() const override { return used; }
        double DoubleXPMinutes() const override { return 30; }
    };

    SceneManager& router = SceneManager::Instance();
    Events opened;

    Router() {
        router.Initialize();
        router.onOpenScene.Connect(*this, [this](const std::string& name) { opened.push_back(name); });
    }
};

TEST_F(Router, DelaysDropsAndIgnoresRequests) {
    MessageBus::Instance().Initialize();
    MessageBus::Instance().Subscribe(MessageBusType::PlaySongAction, *this,
                                     [&] { opened.emplace_back("announced"); });
    router.OpenScene(Scenes::HomeUI, {}, true);
    router.OpenScene(Scenes::ResultUI, {}, true);
    Settle();
    router.OpenScene(Scenes::HomeUI);
    router.OpenScene(Scenes::MainGame);
    router.OpenScene(Scenes::Composer);
    box.Wait(0.1);
    EXPECT_THAT(opened, ElementsAre("HomeUI", "announced"));
    Settle();
    // The repeated HomeUI leaves no entry, as that scene is already open. MainGame takes longer to
    // open than Composer, which was asked for after it, so Composer comes first and becomes
    // BeforeScene.
    EXPECT_THAT(opened, ElementsAre("HomeUI", "announced", "Composer", "MainGame"));
    EXPECT_EQ(router.BeforeScene, Scenes::Composer);
    EXPECT_EQ(GetName(Scenes::ScenesManager) + GetName(Scenes::END), "InvalidSceneInvalidScene");
}

TEST_F(Router, AsksForARatingOncePerInstall) {
    router.CheckShowRatingInGame("first");
    router.Initialize();
    router.CheckShowRatingInGame("second");
    EXPECT_THAT(opened, ElementsAre("RatePopUp"));
}

TEST_F(Router, OffersDoubleExperienceOnANewLocalDate) {
    // The local clock is two hours ahead of these.
    const struct {
        const char *now, *shown, *used;
        bool offered;
    } cases[] = {{"2025-02-01 10:00:00", "2025-01-31 10:00:00", "2025-01-01", true},
                 {"2025-02-01 22:30:00", "2025-02-01 21:30:00", "2025-01-01", true},
                 {"2025-02-01 10:00:00", "2025-01-31 23:00:00", "2025-01-01", false},
                 {"2025-02-01 10:00:00", "2025-01-20 10:00:00", "2025-02-01 09:45:00", false}};
    for (const auto& [now, shown, used, offered] : cases) {
        router.Destroy();
        SceneManager& fresh = SceneManager::Instance();
        box.host.SetUtc(*DateTime::Parse(now));
        auto record = std::make_unique<Record>();
        record->shown = *DateTime::Parse(shown);
        record->used = *DateTime::Parse(used);
        fresh.doubleXP = std::move(record);
        std::vector<int> offeredOn;
        int visit = 0;
        fresh.onOpenScene.Connect(*this, [&](const std::string&) { offeredOn.push_back(visit); });
        fresh.InitShowDoubleXP();
        for (visit = 1; visit <= 6; ++visit) fresh.CheckShowDoubleXP(Scenes::HomeUI);
        if (offered)
            EXPECT_THAT(offeredOn, ElementsAre(testing::AnyOf(2, 3))) << shown;
        else
            EXPECT_THAT(offeredOn, ElementsAre()) << shown;
        // The connection is tied to the fixture, which outlives visit and offeredOn, so the
        // manager has to go before they do.
        fresh.Destroy();
    }
}

}  // namespace
}  // namespace Tovrenix::Melodrift
