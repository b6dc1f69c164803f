/*
 * Delivers messages to the subscribers of their topic, either at once or from a queue that a
 * routine empties frame by frame. An immediate message overtakes those still queued.
 */
#include "core/bus/MessageBus.h"

#include "engine/base/Log.h"

namespace Tovrenix::Melodrift {

void MessageBus::Initialize() {
    if (delivery.IsRunning()) return;
    normalMSGs.reserve(25);
    delivery = RunTiming(ProcessMessage());
}

void MessageBus::SendMessage(Message message, bool immidiately) {
    if (immidiately)
        DispatchMessage(message);
    else
        normalMSGs.push_back(std::move(message));
}

void MessageBus::DispatchMessage(const Message& message) {
    const auto topic = listeners.find(message.messageType);
    if (topic == listeners.end()) return;
    // An exception is caught here, so it does not end the delivery routine.
    try {
        topic->second.Emit(message);
    } catch (const std::exception& error) {
        Log::Error("A handler of topic {} failed: {}", static_cast<int>(message.messageType), error.what());
    }
}

Routine MessageBus::ProcessMessage() {
    for (;;) {
        co_await NextFrame();
        const double lastBreakTime = App().clock.RealTime();
        std::size_t delivered = 0;
        // Handlers may announce more while this runs, so the size is read anew each time and an
        // index is used, which survives the vector's growth.
        while (delivered < normalMSGs.size() && App().clock.RealTime() - lastBreakTime < MAX_FRAME_TIME) {
            // Moved out first, since a reference into the vector would dangle when it grows.
            const Message message = std::move(normalMSGs[delivered++]);
            DispatchMessage(message);
        }
        // What the time limit left over moves to the front, and so goes first in the next frame.
        normalMSGs.erase(normalMSGs.begin(), normalMSGs.begin() + delivered);
    }
}

}  // namespace Tovrenix::Melodrift
