/*
 * Empties SDL's event queue once a frame and posts what it finds to the application's input, with
 * positions converted to canvas units. Window events change a state that lasts from one call to
 * the next; the caller gets a copy and decides from it whether to pause or redraw. While the
 * window is minimised or unfocused, input events are taken off the queue and dropped.
 */
#include "engine/desktop/EventPump.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Host.h"
#include "engine/desktop/Window.h"
#include "engine/draw/Display.h"
#include "engine/input/Input.h"

namespace Tovrenix {
namespace {

// The mouse is touch 0 and the fingers count from 1, so the two never share a number.
constexpr int MouseFinger = 0;
/// By position, so that the four keys lie under the same fingers on every keyboard layout.
constexpr std::array LaneKeys{SDL_SCANCODE_D, SDL_SCANCODE_F, SDL_SCANCODE_J, SDL_SCANCODE_K};

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_PAGEUP:
        case SDLK_UP: return Key::Up;
        case SDLK_PAGEDOWN:
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return std::nullopt;
    }
}

}  // namespace

EventPump::WindowState EventPump::Pump() {
    // This flag covers one call only, unlike focus and minimising, which hold until an event
    // changes them.
    state.needsRedraw = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL turns SIGINT and SIGTERM into this event too.
        if (event.type == SDL_QUIT) app.Quit();
        // Comes before the check below, so that gaining the focus lets through the input queued
        // behind it in the same call.
        if (event.type == SDL_WINDOWEVENT) OnWindow(event);
        if (state.minimised || !state.focused) continue;
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION:
            case SDL_MOUSEWHEEL: OnMouse(event); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: OnFinger(event); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event); break;
            case SDL_TEXTINPUT: app.input.Post(TextEvent{event.text.text}); break;
            default: break;
        }
    }
    return state;
}

void EventPump::OnWindow(const SDL_Event& event) {
    state.needsRedraw = true;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: state.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            state.focused = false;
            // A finger still down is forgotten: its later moves find no slot and are ignored until
            // it touches again.
            fingers.clear();
            // The focus may be back before the loop looks, and the keys' releases are lost either way.
            app.input.ReleaseAll();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: state.minimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: state.minimised = false; break;
        default: break;
    }
}

Vec2 EventPump::ToCanvas(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window.Native(), &width, nullptr);
    // Mouse positions are in window units, the display's size in pixels. On a high-density screen
    // a window 540 units wide may have 1080 pixels, so x = 100 becomes 200. A width of 0 must not
    // divide.
    const float pixelsPerUnit = float(app.display.WindowSize().width) / std::max(width, 1);
    return app.display.WindowToCanvas(Vec2{float(x), float(y)} * pixelsPerUnit);
}

void EventPump::OnMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        const Vec2 position = ToCanvas(event.wheel.mouseX, event.wheel.mouseY);
        // Both axes become one amount: a notch towards the user has a `preciseY` of -1 and gives
        // +1, as does a notch to the right.
        app.input.Post(WheelEvent{position, event.wheel.preciseX - event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.state & SDL_BUTTON_LMASK)
            app.input.Post(
                TouchEvent{MouseFinger, TouchPhase::Moved, ToCanvas(event.motion.x, event.motion.y)});
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 position = ToCanvas(event.button.x, event.button.y);
        // A release is posted wherever it happens, so a drag that leaves the canvas still ends. A
        // touch begins only on the canvas.
        if (event.type == SDL_MOUSEBUTTONUP)
            app.input.Post(TouchEvent{MouseFinger, TouchPhase::Ended, position});
        else if (Rect{{}, app.display.CanvasSize()}.Contains(position))
            app.input.Post(TouchEvent{MouseFinger, TouchPhase::Began, position});
    }
}

void EventPump::OnFinger(const SDL_Event& event) {
    // A touchpad reports fingers too, but not where they are on the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives finger positions as fractions of the window: 0.5 of 1080 pixels is 540.
    const Vec2 position = app.display.WindowToCanvas(app.display.WindowSize().ToVec2() *
                                                     Vec2{event.tfinger.x, event.tfinger.y});
    auto slot = std::find(fingers.begin(), fingers.end(), event.tfinger.fingerId);
    TouchPhase phase = event.type == SDL_FINGERUP ? TouchPhase::Ended : TouchPhase::Moved;
    // A finger without a slot gets one only by going down on the canvas. One that lands outside
    // stays unknown, and its moves and release are dropped.
    if (slot == fingers.end()) {
        if (event.type != SDL_FINGERDOWN || !Rect{{}, app.display.CanvasSize()}.Contains(position)) return;
        // The lowest free slot is taken first. With 7, empty, 9 a new finger gets index 1 and so
        // touch number 2. `emplace` returns a fresh iterator, since growing the vector invalidates
        // the old one.
        slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
        if (slot == fingers.end()) slot = fingers.emplace(slot);
        *slot = event.tfinger.fingerId;
        phase = TouchPhase::Began;
    }
    app.input.Post(TouchEvent{MouseFinger + 1 + int(slot - fingers.begin()), phase, position});
    // Emptied only after the post, and not erased: erasing would shift the fingers behind it and
    // change their touch numbers in mid-touch.
    if (phase == TouchPhase::Ended) slot->reset();
}

void EventPump::OnKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keysym& symbol = event.key.keysym;
    // Lanes need the release as well as the press, so this comes before the return for releases.
    // Repeats of a held key would look like new presses.
    if (const auto lane = std::ranges::find(LaneKeys, symbol.scancode);
        lane != LaneKeys.end() && !event.key.repeat)
        app.input.Post(LaneKeyEvent{int(lane - LaneKeys.begin()), down});
    if (!down) return;

    // Pasting arrives as ordinary text input. Other keys repeat while held, except Back, so that
    // one long press goes back only once.
    if ((symbol.sym == SDLK_v && symbol.mod & KMOD_CTRL) ||
        (symbol.sym == SDLK_INSERT && symbol.mod & KMOD_SHIFT))
        app.input.Post(TextEvent{app.host.ClipboardText()});
    else if (const auto key = ToKey(symbol.sym); key && !(event.key.repeat && key == Key::Back))
        app.input.Post(KeyEvent{*key});
}

}  // namespace Tovrenix
