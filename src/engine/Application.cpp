/*
 * Runs one game frame by frame around a thread-local pointer to the current application, which
 * `App()` hands to the rest of the engine. `Advance` drives a frame: answers from outside come
 * first, then nodes, schedulers and tweens, then deferred actions, layout and the sweep; while
 * paused it only emits the poll signal. The calls that run game code make this application current
 * beforehand, so that `App()` and `Log` reach the right one.
 */
#include "engine/Application.h"

#include <cassert>

#include "engine/Host.h"
#include "engine/PausedWork.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"

namespace Tovrenix {
namespace {

thread_local Application* current = nullptr;

}  // namespace

Application& App() {
    assert(current && "no application runs on this thread");
    return *current;
}

Application::Application(Host& host, std::string dataFolder, std::string resourceFolder)
    : host(host),
      dataFolder(std::move(dataFolder)),
      resourceFolder(std::move(resourceFolder)),
      clock(host),
      random(host.RandomSeed()),
      routines(clock),
      timing(clock),
      display(services.Get<Display>()),
      stage(services.Get<Stage>()),
      input(services.Get<Input>()) {
    // `Display`, `Stage` and `Input` are built before this call, so their constructors cannot
    // reach this application through `App()`.
    MakeCurrent();
}

Application::~Application() {
    // The teardown runs with this application current, and afterwards the one that was current
    // before returns. If it was this one, none is current any more.
    Application* const other = current == this ? nullptr : current;
    MakeCurrent();
    routines.Clear();
    timing.Clear();
    tweens.Clear();
    deferred.clear();
    stage.Clear();
    // `display`, `stage` and `input` refer to services, so nothing may use them after this line.
    services.Clear();
    current = other;
    Log::WriteTo(other ? &other->log : nullptr);
}

void Application::MakeCurrent() {
    current = this;
    Log::WriteTo(&log);
}

void Application::Advance() {
    MakeCurrent();
    if (paused) return services.Get<PausedWork>().onPoll.Emit();
    clock.BeginFrame();
    onFrame.Emit();
    stage.StartNewNodes();
    input.BeginFrame();
    while (clock.TakeFixedStep()) stage.FixedUpdate();
    stage.Update();
    timing.Update();
    routines.Update();
    tweens.Update(clock);

    timing.EndFrame();
    routines.EndFrame();
    RunDeferred();
    stage.Layout();
    stage.Sweep();
    for (const LogLine& line : log.TakeRecent()) onLog.Emit(line);
}

void Application::Defer(const Owner& owner, std::function<void()> action) {
    deferred.emplace_back(owner.Guard(std::move(action)));
}

void Application::RunDeferred() {
    // An action may defer another. That can move the vector's storage, so this loop goes by index
    // and reads the size anew, and the new action still runs in this pass.
    for (std::size_t i = 0; i < deferred.size(); ++i) {
        const std::function<void()> action = std::move(deferred[i]);
        action();
    }
    deferred.clear();
}

void Application::Draw(DrawList& list) {
    MakeCurrent();
    list.Begin(display.Resolution(), display.CanvasSize());
    stage.Draw(list);
}

std::shared_ptr<Image> Application::CaptureScreen() {
    DrawList list;
    Draw(list);
    return host.Rasterize(list);
}

void Application::SetPaused(bool pause) {
    if (paused == pause) return;
    MakeCurrent();
    paused = pause;
    if (paused)
        input.ReleaseAll();
    else
        clock.SkipGap();
    stage.Pause(paused);
    onPause.Emit(paused);
    if (paused) onSuspended.Emit();
}

void Application::Shutdown() {
    MakeCurrent();
    // A run that was not paused emits `onSuspended` here and once more at the end, because the
    // quit handlers may have changed things since.
    SetPaused(true);
    stage.Quit();
    onQuit.Emit();
    onSuspended.Emit();
}

std::optional<std::string> Application::LoadResource(std::string_view name) const {
    // One part that is not a plain name turns the whole name down before any file is read.
    for (const std::string& part : Strings::Split(name, '/'))
        if (!Files::IsPlainName(part)) return std::nullopt;
    return Files::Read(fmt::format("{}/{}", resourceFolder, name));
}

}  // namespace Tovrenix
