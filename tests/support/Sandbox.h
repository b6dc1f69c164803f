#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Node.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

namespace Tovrenix::Melodrift {

/// An application without a window and without the game, on a manual clock and a data folder of its
/// own. Every action goes through the real input path; one that cannot be done throws.
class Sandbox {
public:
    using Condition = std::function<bool()>;

    Sandbox();
    virtual ~Sandbox() = default;

    /// Makes this the application that singletons answer for; every call below does so too.
    Application& Use();
    /// A camera to build test scenes under.
    Node& Canvas();
    /// Drops the application as if it were killed, and makes a new one on the same data folder.
    void NewApplication();

    // Time

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Runs frames until `done`; false when the game's seconds run out first.
    [[nodiscard]] bool WaitUntil(const Condition& done, double seconds = 10);
    /// The same at about the pace of the real clock, for answers from another thread or process.
    [[nodiscard]] bool WaitForOutside(const Condition& done, double realSeconds = 60);
    /// Pauses, lets the time pass, and resumes.
    void PauseFor(double seconds);

    // Looking

    /// The active node of that name; with several, the one that a finger can reach. A name may lead
    /// through ancestors, as in "LivesPopup/close". Null when there is none.
    Node* Lookup(std::string_view path);
    /// The first active node of a class, or the one with a name.
    template <class T>
    T& Find(std::string_view path = {}) {
        auto* found = dynamic_cast<T*>(
            path.empty() ? FindActive([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; })
                         : Lookup(path));
        if (!found)
            throw std::runtime_error("nothing shown is " +
                                     std::string(path.empty() ? typeid(T).name() : path));
        return *found;
    }
    bool IsShown(std::string_view path);
    bool CanPress(std::string_view path);
    /// Whether a visible label contains these words.
    bool ShowsText(std::string_view words);
    bool Logged(std::string_view words);
    /// Writes build/screens/<name>.png. Throws after that when a visible label is cut, breaks a line that
    /// it should only shrink, shows a raw key or lacks a glyph, or when a picture is missing.
    void Shoot(const std::string& name);

    // Acting

    /// Taps a control as soon as a finger can reach it, waiting up to five seconds for that.
    void Press(std::string_view path);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
    void Type(std::string text);
    void PressKey(Key key);
    void Back() { PressKey(Key::Back); }
    /// Queues an event without running a frame.
    void Post(InputEvent event);

    TempFolder dataFolder;
    TestHost host;
    /// Seconds
    double frameTime = 1.0 / 60;
    std::vector<std::string> log;

private:
    Node* FindActive(const std::function<bool(Node&)>& matches);
    bool IsReachable(Node& node);
    /// Adds the lines that no frame has handed on yet.
    void TakeLog();

    Owner self;
    std::optional<Application> app;
    Handle<Node> canvas;
};

}  // namespace Tovrenix::Melodrift
