/*
 * Runs an application frame by frame on a clock that moves only when told, feeds it touches, text
 * and keys, and looks at its node tree. The waits come down to `Step`, which passes one frame's
 * time and advances once. Paths go through `Lookup`, and `Press` builds on it: it waits until the
 * node is reachable and nearly at rest, then taps its centre. `Use` comes before work on the
 * application, because singletons answer for the one made current last.
 */
#include "support/Sandbox.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/draw/Image.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "support/ChildProcess.h"
#include "support/Paths.h"
#include "support/ScreenAudit.h"

namespace Tovrenix::Melodrift {
namespace {

// Matches the names from the last to the first while climbing, and ancestors between them may have
// other names. "LivesPopup/close" fits a "close" inside a "Panel" inside a "LivesPopup": "close"
// is taken off, "Panel" is passed over, and "LivesPopup" empties the list.
bool HasPath(const Node& node, std::vector<std::string> names) {
    if (node.name != names.back()) return false;
    for (const Node* above = &node; above && !names.empty(); above = above->Parent())
        if (above->name == names.back()) names.pop_back();
    return names.empty();
}

}  // namespace

Sandbox::Sandbox() {
    NewApplication();
}

void Sandbox::NewApplication() {
    // Lines still waiting in the old application would be lost with it.
    if (app) TakeLog();
    app.reset();
    app.emplace(host, dataFolder.Path(), Paths::Build() + "/resources");
    app->onLog.Connect(self, [this](const LogLine& line) { log.push_back(line.text); });
}

Application& Sandbox::Use() {
    app->MakeCurrent();
    return *app;
}

Node& Sandbox::Canvas() {
    if (!canvas) canvas = &Use().stage.Root().Add<Camera>(Place::Fill());
    return *canvas;
}

void Sandbox::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The time passes first, so that the frame already sees it.
        host.Pass(frameTime);
        Use().Advance();
    }
}

void Sandbox::Wait(double seconds) {
    // Rounds up to whole frames. The small subtraction absorbs rounding errors, so that a quotient
    // of 6.0000001 gives 6 frames and not 7.
    Step(static_cast<int>(std::ceil(seconds / frameTime - 1e-6)));
}

bool Sandbox::WaitUntil(const Condition& done, double seconds) {
    Use();
    // Asks `done` before the clock: a condition that already holds costs no frame, and one that
    // comes true in the last frame still counts.
    for (const double deadline = host.RealTime() + seconds; !done(); Step())
        if (host.RealTime() >= deadline) return false;
    return true;
}

bool Sandbox::WaitForOutside(const Condition& done, double realSeconds) {
    return PollUntil(
        [&] {
            Step();
            if (done()) return true;
            // Keeps the game's clock from racing through its own time limits while another thread
            // or process works on the answer.
            std::this_thread::sleep_for(std::chrono::duration<double>(frameTime / 2));
            return false;
        },
        realSeconds);
}

void Sandbox::PauseFor(double seconds) {
    Use().SetPaused(true);
    // No frame runs during the pause, so the game meets the whole gap at once when it goes on.
    host.Pass(seconds);
    Use().SetPaused(false);
    Step();
}

Node* Sandbox::FindActive(const std::function<bool(Node&)>& matches) {
    return Use().stage.Root().FindIf([&](Node& node) { return node.IsActive() && matches(node); });
}

bool Sandbox::IsReachable(Node& node) {
    // Only the centre counts, the point that `Press` taps. If anything else is hit there, even a
    // child of the node, the node is not reachable.
    return Use().stage.HitTest(node.CanvasBounds().Centre()) == &node;
}

Node* Sandbox::Lookup(std::string_view path) {
    const std::vector<std::string> names = Strings::Split(path, '/');
    const auto named = [&](Node& node) { return node.name == names.back() && HasPath(node, names); };
    Node* reachable = FindActive([&](Node& node) { return named(node) && IsReachable(node); });
    // Falls back to a covered node, which lets `Press` tell "covered" from "not shown".
    return reachable ? reachable : FindActive(named);
}

bool Sandbox::IsShown(std::string_view path) {
    const Node* node = Lookup(path);
    return node && IsVisible(*node);
}

bool Sandbox::CanPress(std::string_view path) {
    Node* node = Lookup(path);
    return node && IsReachable(*node);
}

bool Sandbox::ShowsText(std::string_view words) {
    return FindActive([&](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label && IsVisible(node) && label->GetText().Resolve().find(words) != std::string::npos;
    });
}

void Sandbox::TakeLog() {
    for (LogLine& line : app->log.TakeRecent()) log.push_back(std::move(line.text));
}

bool Sandbox::Logged(std::string_view words) {
    // Lines written since the last frame have not come through `onLog` yet.
    TakeLog();
    return std::ranges::any_of(
        log, [&](const std::string& line) { return line.find(words) != std::string::npos; });
}

void Sandbox::Shoot(const std::string& name) {
    const std::shared_ptr<Image> picture = Use().CaptureScreen();
    if (!picture || !Files::MakeFolders(Paths::Screens()) ||
        !Files::WriteAtomically(fmt::format("{}/{}.png", Paths::Screens(), name), picture->EncodePng(false)))
        throw std::runtime_error("cannot write the picture " + name);
    // The picture is on disk by now, so a screen that fails the audit can still be looked at.
    if (const std::vector<std::string> faults = AuditScreen(); !faults.empty())
        throw std::runtime_error(fmt::format("{}:\n  {}", name, Strings::Join(faults, "\n  ")));
}

void Sandbox::Press(std::string_view path) {
    // A control that is still moving could slip from under the finger.
    std::optional<Rect> lastSeen;
    // Needs two looks a frame apart, so the first one is never enough. Between them the centre
    // must move by less than a tenth of the shorter side: under 8 units for a control of 200 by
    // 80.
    const auto isReady = [&] {
        if (!CanPress(path)) return false;
        const Rect bounds = Lookup(path)->CanvasBounds();
        const std::optional<Rect> before = std::exchange(lastSeen, bounds);
        return before &&
               (before->Centre() - bounds.Centre()).Length() < std::min(bounds.size.x, bounds.size.y) / 10;
    };
    if (!WaitUntil(isReady, 5))
        throw std::runtime_error(fmt::format("{} is {}", path, Lookup(path) ? "covered" : "not shown"));
    Tap(Lookup(path)->CanvasBounds().Centre());
}

void Sandbox::Tap(Vec2 point) {
    Post(TouchEvent{0, TouchPhase::Began, point});
    Post(TouchEvent{0, TouchPhase::Ended, point});
    Step(2);
}

void Sandbox::Drag(Vec2 from, Vec2 to, double seconds) {
    Post(TouchEvent{0, TouchPhase::Began, from});
    Step();
    // A drag of 0.21 s at 60 frames a second takes 12 moves, and one of no length still takes one.
    // The last move lands exactly on `to`, before the finger lifts.
    const int frames = std::max(1, static_cast<int>(seconds / frameTime));
    for (int frame = 1; frame <= frames; ++frame) {
        Post(TouchEvent{0, TouchPhase::Moved, Lerp(from, to, static_cast<float>(frame) / frames)});
        Step();
    }
    Post(TouchEvent{0, TouchPhase::Ended, to});
    Step();
}

void Sandbox::Type(std::string text) {
    Post(TextEvent{std::move(text)});
    Step();
}

void Sandbox::PressKey(Key key) {
    Post(KeyEvent{key});
    Step();
}

void Sandbox::Post(InputEvent event) {
    Use().input.Post(std::move(event));
}

}  // namespace Tovrenix::Melodrift
