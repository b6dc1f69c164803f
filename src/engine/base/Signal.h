#pragma once

#include <functional>
#include <list>
#include <memory>
#include <type_traits>

#include "engine/base/Owner.h"

namespace Tovrenix {

/// An event with any number of handlers, called in the order they were connected. A handler may
/// connect, disconnect, or destroy the signal: handlers removed during an emit are not called, and
/// handlers added during it are. Main thread only.
template <class... Arguments>
class Signal {
public:
    using Handler = std::function<void(Arguments...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// The handler is called until its owner ends.
    void Connect(const Owner& owner, Handler handler) {
        if (!state) state = std::make_shared<State>();
        state->Sweep();
        state->slots.push_back({owner.GetLifetime(), std::move(handler)});
    }

    template <class T, class Base, class... Parameters>
    void Connect(T* owner, void (Base::*method)(Parameters...)) {
        Connect(*owner, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); });
    }

    /// Removes the owner's oldest handler.
    void Disconnect(const Owner& owner) {
        if (!state) return;
        for (Slot& slot : state->slots) {
            if (slot.lifetime != owner.GetLifetime()) continue;
            slot.lifetime = {};
            return;
        }
    }

    bool HasHandlers() const {
        if (!state) return false;
        for (const Slot& slot : state->slots)
            if (slot.lifetime.IsAlive()) return true;
        return false;
    }

    void Emit(Arguments... arguments) const {
        if (!state) return;
        const Walk walk(state);
        for (const Slot& slot : walk.state->slots)
            if (slot.lifetime.IsAlive()) slot.handler(arguments...);
    }

private:
    struct Slot {
        Lifetime lifetime;
        Handler handler;
    };
    struct State {
        std::list<Slot> slots;
        int walks = 0;

        void Sweep() {
            if (walks == 0) slots.remove_if([](const Slot& slot) { return !slot.lifetime.IsAlive(); });
        }
    };
    /// Keeps the slots in place for the length of one emit.
    struct Walk {
        std::shared_ptr<State> state;

        explicit Walk(std::shared_ptr<State> walked) : state(std::move(walked)) { ++state->walks; }
        ~Walk() { --state->walks; }
    };

    std::shared_ptr<State> state;
};

}  // namespace Tovrenix
