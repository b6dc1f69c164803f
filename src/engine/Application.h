#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Signal.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tween.h"

namespace Tovrenix {

class Display;
class DrawList;
class Host;
class Image;
class Input;
class Stage;

/// Owns everything of one running game, singletons included: destroy it and the next starts clean.
class Application {
public:
    /// The newest application is the current one on its thread.
    Application(Host& host, std::string dataFolder, std::string resourceFolder);
    ~Application();

    /// For tests that run two games side by side.
    void MakeCurrent();

    /// Runs one frame, unless paused: input, updates, routines, tweens, deferred work, layout.
    void Advance();
    /// Describes the present frame. Changes nothing that the game can see.
    void Draw(DrawList& list);
    std::shared_ptr<Image> CaptureScreen();

    /// As on a phone, no frame runs during a pause. Pausing releases all fingers.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused; }
    /// Asks the host to call `Shutdown` after this frame.
    void Quit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// Pauses unless paused already, then tells every node and `onQuit` that the run ends.
    void Shutdown();

    /// Runs `action` near the end of this frame, when no other game code is on the stack.
    void Defer(const Owner& owner, std::function<void()> action);

    /// The bytes of a built-in resource. A name that would leave the folder counts as missing.
    std::optional<std::string> LoadResource(std::string_view name) const;

    Host& host;
    /// The writable folder.
    const std::string dataFolder;
    const std::string resourceFolder;
    /// What `Log` writes on this application's thread; `Advance` hands it to `onLog`. It outlasts the
    /// services, so that their last words stay this game's.
    LogBook log;
    Clock clock;
    Random random;
    /// The engine's own runner, behind `Node::StartRoutine`.
    Scheduler routines;
    /// The timing scheduler, for routines that outlast their owner's being hidden.
    Scheduler timing;
    TweenRunner tweens;
    Services services;
    Display& display;
    Stage& stage;
    Input& input;

    /// At the start of each frame: where the outside world delivers its answers.
    Signal<> onFrame;
    Signal<bool> onPause;
    Signal<> onQuit;
    /// After all handlers of a pause or of quitting: the last chance to write what they changed.
    Signal<> onSuspended;
    /// At the end of each frame, the lines that `log` took since the last.
    Signal<const LogLine&> onLog;

private:
    void RunDeferred();

    std::vector<std::function<void()>> deferred;
    bool paused = false;
    bool quitRequested = false;
};

/// The application that the calling thread runs.
Application& App();

}  // namespace Tovrenix
