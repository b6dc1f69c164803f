/*
 * Runs the frame loop and answers the application's questions about time, randomness and the
 * clipboard. Each pass pumps the events, hands the window's size and pause state to the
 * application, advances it, and then makes the desktop follow what the game now wants:
 * orientation, text input, screen saver. Only then does it draw and wait, so a frame shows the
 * state just advanced.
 */
#include "engine/desktop/DesktopHost.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/base/CHandle.h"
#include "engine/desktop/EventPump.h"
#include "engine/desktop/TurnedWindow.h"
#include "engine/draw/DrawList.h"
#include "engine/input/Input.h"

namespace Tovrenix {
namespace {

constexpr PixelSize DefaultSize{540, 960};
constexpr int SmallestSide = 160;
constexpr auto PausedPoll = std::chrono::milliseconds(50);

}  // namespace

DesktopHost::DesktopHost(const std::string& title, std::optional<PixelSize> size)
    : window({title, size.value_or(DefaultSize)}) {
    SDL_SetWindowMinimumSize(window.Native(), SmallestSide, SmallestSide);
    if (!size) FitToMonitor();
}

void DesktopHost::FitToMonitor() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.Native()), &usable) != 0) return;
    // The window is 9 by 16 units. With 1080 usable rows, 88% is 950 and the unit 59, which gives
    // 531 by 944. The lower bound of 20 keeps it at 180 by 320 or more.
    const int unit = std::max(usable.h * 88 / 100 / 16, SmallestSide / 8);
    SDL_SetWindowSize(window.Native(), 9 * unit, 16 * unit);
    SDL_SetWindowPosition(window.Native(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void DesktopHost::Run(Application& app) {
    EventPump pump(window, app);
    DrawList frame;
    while (!app.IsQuitRequested()) {
        const EventPump::WindowState state = pump.Pump();
        app.display.SetWindowSize(window.DrawableSize());
        app.SetPaused(state.minimised || !state.focused);
        app.Advance();
        FollowGame(app);

        // A paused game is drawn only after a window event, which may have spoilt or resized its
        // picture; a minimised one not at all.
        if (!state.minimised && (!app.IsPaused() || state.needsRedraw)) {
            app.Draw(frame);
            window.Present(frame, app.display.Viewport());
        }
        if (app.IsPaused())
            std::this_thread::sleep_for(PausedPoll);
        else
            WaitForNextFrame(app.display.targetFrameRate);
    }
    app.Shutdown();
}

void DesktopHost::FollowGame(Application& app) {
    // `exchange` stores the new orientation and returns the old, so the window turns once for each
    // change. The stored value starts as portrait, so a game that starts in landscape turns the
    // window on the first pass.
    if (std::exchange(orientation, app.display.GetOrientation()) != app.display.GetOrientation()) Turn();
    // With text input on, an input method would swallow the lane keys.
    if (app.input.IsTyping() != bool(SDL_IsTextInputActive()))
        app.input.IsTyping() ? SDL_StartTextInput() : SDL_StopTextInput();
    const bool keepAwake = app.display.keepAwake && !app.IsPaused();
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopHost::Turn() {
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window.Native(), &x, &y);
    SDL_GetWindowSize(window.Native(), &width, &height);
    SDL_Rect usable;
    // Without the monitor's usable area the sides are swapped unfitted, and the position is left
    // to the desktop.
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.Native()), &usable) != 0)
        return SDL_SetWindowSize(window.Native(), height, width);
    const Rect turned =
        TurnedWindow({{float(x), float(y)}, {float(width), float(height)}},
                     {{float(usable.x), float(usable.y)}, {float(usable.w), float(usable.h)}});
    SDL_SetWindowSize(window.Native(), int(turned.size.x), int(turned.size.y));
    SDL_SetWindowPosition(window.Native(), int(turned.origin.x), int(turned.origin.y));
}

// Where presenting waits for the monitor, the deadline has passed already and nothing sleeps.
void DesktopHost::WaitForNextFrame(int targetFrameRate) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.Native()), &mode);
    // A target from 1 to 59 is kept by sleeping: 30 gives 33.3 ms. Otherwise the pace is half a
    // frame a second above the monitor's, 16.5 ms at 60 Hz, so that the sleep does not hold back a
    // display that waits by itself. An unknown refresh rate reads as 0 and counts as 60.
    const bool held = targetFrameRate > 0 && targetFrameRate < 60;
    const double period = 1.0 / (held ? targetFrameRate : std::max(mode.refresh_rate, 60) + 0.5);
    const double now = RealTime();
    // Counting from the last deadline keeps late wake-ups from adding up. After a stall the
    // deadline becomes `now`, so missed frames are not made up in a burst.
    nextFrameAt = std::max(nextFrameAt + period, now);
    std::this_thread::sleep_for(std::chrono::duration<double>(nextFrameAt - now));
}

double DesktopHost::RealTime() const {
    // A steady clock does not jump when the system time is set, but its start is arbitrary: only
    // differences mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

DateTime DesktopHost::UtcNow() const {
    using namespace std::chrono;
    return {duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()};
}

int DesktopHost::UtcOffset(DateTime utc) const {
    const std::time_t seconds = utc.Seconds();
    std::tm local{};
    // The offset is the one in force at `utc` itself, not today's, so summer time is counted by
    // that date. It is in seconds, positive east of Greenwich.
    localtime_r(&seconds, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::uint64_t DesktopHost::RandomSeed() {
    std::random_device device;
    // `random_device` gives 32 bits a call, so two calls fill the seed.
    return std::uint64_t{device()} << 32 | device();
}

std::string DesktopHost::ClipboardText() const {
    // SDL hands over a string that the caller must release with `SDL_free`.
    const CHandle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void DesktopHost::SetClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace Tovrenix
