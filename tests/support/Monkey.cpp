/*
 * Plays the game with random input and throws as soon as it breaks a promise. Run repeats one
 * cycle: a weighted random action, a few frames, a check of the profile and the log, and a restart
 * if the game asked to quit. FindTheWayHome is a separate walk that restores ordinary conditions
 * and then works its way back to the song list, which shows that the game was not left in a dead
 * end. Both draw on the same helpers for finding controls that can really be touched.
 */
#include "support/Monkey.h"

#include <algorithm>
#include <array>

#include "core/scenes/SSSceneManager.h"
#include "core/scenes/SceneManager.h"
#include "engine/draw/Display.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "gameplay/session/Gameplay.h"
#include "platform/http/Network.h"
#include "profile/ProfileHelper.h"
#include "support/TestPlayer.h"

namespace Tovrenix::Melodrift {
namespace {

/// What the game logs when it has survived something that should never happen.
constexpr std::string_view BadSigns[] = {"A routine failed",     "A handler of topic",
                                         "A queued task failed", "There is no scene named",
                                         "No picture named",     "Loaded this scene before"};

/// The controls that lead towards the song list.
constexpr std::string_view WaysOut[] = {"songsTab", "home", "exit", "exitMiddle",
                                        "giveUp",   "back", "stop", "ok"};

}  // namespace

void Monkey::Run(int events) {
    for (int event = 0; event < events; ++event) {
        ++visits[game.FrontScene()];
        Act();
        game.Step(random.Range(1, 4));
        CheckPromises();
        RestartIfQuit();
    }
}

void Monkey::Act() {
    // The numbers are relative weights, not percentages; they add up to 952 and are summed below,
    // so an entry can be added or changed without adjusting the others.
    const std::pair<int, std::function<void()>> actions[] = {
        {330, [&] { PressAControl(); }},
        {120, [&] { game.Tap(AnyPoint()); }},
        {150, [&] { MoveAFinger(); }},
        {30, [&] { game.Drag(AnyPoint(), AnyPoint(), 0.1); }},
        {30,
         [&] {
             game.Post(WheelEvent{AnyPoint(), random.Between(-5, 5)});
         }},
        {100,
         [&] {
             game.Post(LaneKeyEvent{random.Range(0, 4), random.Range(0, 2) == 0});
         }},
        {35, [&] { game.Back(); }},
        {50, [&] { Type(); }},
        {60, [&] { game.Wait(random.Between(0, 1)); }},
        {20, [&] { PlayProperly(); }},
        {10,
         [&] {
             game.PauseFor(Pick(std::array{0.1, 5.0, 400.0, 90000.0}));
         }},
        {5, [&] { Resize(); }},
        {4, [&] { JumpTheClock(); }},
        {4, [&] { Network::Instance().switchedOff = random.Range(0, 3) == 0; }},
        {4,
         [&] {
             game.frameTime = 1.0 / Pick(std::array{12, 30, 30, 60, 144});
         }},
    };
    int total = 0;
    for (const auto& action : actions) total += action.first;
    int drawn = random.Range(0, total);
    for (const auto& [weight, action] : actions) {
        // Walks the weights until the draw is used up. A draw of 400 leaves 70 after the first
        // entry and falls below zero at the second, so it taps a random point.
        drawn -= weight;
        if (drawn < 0) return action();
    }
}

void Monkey::CheckPromises() {
    const ProfileHelper& profile = ProfileHelper::Instance();
    if (profile.CurrentDiamond() < 0 || profile.CurrentLife() < 0)
        throw std::runtime_error("negative diamonds or lives in " + game.FrontScene());
    // Taking the log and leaving it empty means that each line is checked once, and that it does
    // not pile up over a long run.
    for (const std::string& line : std::exchange(game.log, {}))
        for (const std::string_view sign : BadSigns)
            if (line.starts_with(sign)) throw std::runtime_error(line + " in " + game.FrontScene());
}

void Monkey::RestartIfQuit() {
    if (game.Use().IsQuitRequested()) game.Restart();
}

Vec2 Monkey::AnyPoint() {
    return App().display.CanvasSize() * Vec2{random.Between(0, 1), random.Between(0, 1)};
}

std::vector<Node*> Monkey::ReachableControls() {
    const Rect canvas{{}, App().display.CanvasSize()};
    std::vector<Node*> controls;
    // The visitor answers false for every node, so the search never stops early and serves as a
    // walk over the tree.
    App().stage.Root().FindIf([&](Node& node) {
        if (!node.IsActive() || !node.touchable) return false;
        const Vec2 centre = node.CanvasBounds().Centre();
        const bool isControl = dynamic_cast<Button*>(&node) || dynamic_cast<TextInput*>(&node);
        // The hit test at the centre leaves out controls that lie under a popup or another node,
        // which a real finger could not press.
        if (isControl && canvas.Contains(centre) && App().stage.HitTest(centre) == &node)
            controls.push_back(&node);
        return false;
    });
    return controls;
}

void Monkey::PressAControl() {
    const std::vector<Node*> controls = ReachableControls();
    if (controls.empty()) return;
    // Now and then twice in a row, and with a second finger on another control.
    const Vec2 point = Pick(controls)->CanvasBounds().Centre();
    if (random.Range(0, 8) == 0) {
        const Vec2 other = Pick(controls)->CanvasBounds().Centre();
        game.Post(TouchEvent{1, TouchPhase::Began, other});
        game.Post(TouchEvent{1, TouchPhase::Ended, other});
    }
    game.Tap(point);
    // Uses the point saved before the first tap, so the second lands on the same spot even if the
    // first one changed the scene.
    if (random.Range(0, 5) == 0) game.Tap(point);
}

void Monkey::MoveAFinger() {
    // The phases come in no sensible order, so a finger may move or lift without ever having come
    // down. Ended is listed twice to make it likelier than the others.
    constexpr TouchPhase Phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended,
                                     TouchPhase::Ended, TouchPhase::Canceled};
    game.Post(TouchEvent{random.Range(1, 4), Pick(Phases), AnyPoint()});
}

// Chance alone never earns a star, and would never meet what comes after one.
void Monkey::PlayProperly() {
    TestPlayer player(game);
    const auto isPlaying = [] {
        // There may be no Gameplay instance, so that is tested before its stage.
        return Gameplay::Instance() && Gameplay::Instance()->CurrentGameStage() == GameState::Playing;
    };
    if (game.IsShown("start")) game.Tap(game.Lookup("start")->CanvasBounds().Centre());
    // Ends early when the run is over, and does nothing when no song is being played.
    for (int frames = random.Range(0, 1500); frames > 0 && isPlaying(); --frames) {
        player.Act();
        game.Step();
    }
    // The player is local to this call, so its fingers must come up here or they would stay down
    // for the actions that follow.
    player.LiftAll();
}

void Monkey::Type() {
    // Covers path-like text, markup and format marks, right-to-left and wide characters, and a
    // byte that is not valid UTF-8.
    constexpr const char* Texts[] = {"a",           "10000",    "Canon", "../x", "[FF0000]{0}%s",
                                     "مرحبا 日本🎹", "\xFF\n\t", "a@b.c"};
    constexpr Key Keys[] = {Key::Enter, Key::Backspace, Key::Delete, Key::Left,
                            Key::Right, Key::Home,      Key::Up};
    if (random.Range(0, 3) == 0)
        game.PressKey(Pick(Keys));
    else
        game.Type(Pick(Texts));
}

void Monkey::JumpTheClock() {
    constexpr double Hour = 3600;
    constexpr double Jumps[] = {Hour, -Hour, 25 * Hour, -25 * Hour, 9000 * Hour, -9000 * Hour};
    // Stays within the years that stored 32-bit times can hold.
    const DateTime jumped = game.host.UtcNow().AddSeconds(Pick(Jumps));
    const int year = jumped.Split().year;
    // Years 2016 to 2032 are kept; anything else starts again from 2025.
    game.host.SetUtc(year > 2015 && year < 2033 ? jumped : DateTime::From({2025}));
    game.host.utcOffset = random.Range(-12, 13) * 3600;
}

void Monkey::Resize() {
    App().display.SetWindowSize({random.Range(160, 2000), random.Range(160, 2000)});
}

bool Monkey::IsHome() {
    // The front scene alone is not enough: a change may still be under way, another tab may be
    // open, or something may cover the song list's own tab.
    return game.FrontScene() == GetName(Scenes::HomeUI) && !SSSceneManager::Instance()->IsBusy() &&
           SceneManager::Instance().currentGroupHomeUI == GroupHomeSceneType::SongList &&
           game.CanPress("songsTab");
}

void Monkey::StepTowardsHome() {
    std::vector<Node*> controls = ReachableControls();
    const auto isWayOut = [](const Node* control) { return std::ranges::count(WaysOut, control->name) > 0; };
    // Takes the first match in the order of the controls, not of WaysOut. The draw sometimes
    // passes it over, so a control that leads nowhere is not pressed for ever; going back,
    // starting the song and a random control are the fallbacks.
    if (const auto way = std::ranges::find_if(controls, isWayOut);
        way != controls.end() && random.Range(0, 4) > 0)
        game.Tap((*way)->CanvasBounds().Centre());
    else if (random.Range(0, 3) > 0)
        game.Back();
    else if (game.CanPress("start"))  // Not merely shown: a popup in front of it must be answered first.
        game.Tap(game.Lookup("start")->CanvasBounds().Centre());
    else
        game.Tap(controls.empty() ? AnyPoint() : Pick(controls)->CanvasBounds().Centre());
}

void Monkey::WaitWithTheNetworkBack(double seconds) {
    // At 30 frames a second, 1.5 seconds is about 45 steps, each of which lets the server answer.
    for (int frames = static_cast<int>(seconds / game.frameTime); frames > 0; --frames)
        if (!game.StepAndLetTheServerAnswer())
            throw std::runtime_error("the server has not answered for a minute in " + game.FrontScene());
}

void Monkey::FindTheWayHome() {
    constexpr int Patience = 200;
    constexpr double LongEnoughForALife = 3600;
    // Undoes the window size, frame rate and network switch that the random actions may have left
    // behind. The hour's pause gives a player without lives time to regain one.
    game.Use().display.SetWindowSize({540, 960});
    game.frameTime = 1.0 / 30;
    Network::Instance().switchedOff = false;
    game.PauseFor(LongEnoughForALife);
    for (int move = 0; move < Patience; ++move) {
        WaitWithTheNetworkBack(1.5);
        CheckPromises();
        RestartIfQuit();
        // Tested before each move, so a game that is already home is left untouched. With 200
        // moves and 1.5 seconds before each, the search gives up after about 300 seconds of play.
        if (IsHome()) return;
        StepTowardsHome();
    }
    // The picture is taken before the throw, to show where the walk ended.
    game.Shoot("Monkey-stuck");
    throw std::runtime_error("stuck in " + game.FrontScene() + " with the router on " +
                             GetName(SceneManager::Instance().CurrentScene) +
                             (SSSceneManager::Instance()->IsBusy() ? ", in mid-change" : ""));
}

}  // namespace Tovrenix::Melodrift
