#pragma once

#include <map>
#include <vector>

#include "core/SingletonMono.h"
#include "core/bus/Message.h"

namespace Tovrenix::Melodrift {

/// Carries announcements from the owners of shared state to whoever shows it. Main thread only.
class MessageBus : public SingletonMono<MessageBus> {
public:
    /// Seconds of real time that one frame may spend on delivery.
    static constexpr double MAX_FRAME_TIME = 1.0 / 60;

    /// Starts the delivery of queued messages. Later calls do nothing.
    void Initialize();

    /// The handler takes the message or nothing, and is called until its owner ends: a screen passes
    /// `WhileActive()` from its `OnEnable`. A handler subscribed twice runs twice.
    template <class Handler>
    void Subscribe(MessageBusType type, const Owner& owner, Handler handler) {
        if constexpr (std::is_invocable_v<Handler&>)
            listeners[type].Connect(owner, [handler](const Message&) mutable { handler(); });
        else
            listeners[type].Connect(owner, std::move(handler));
    }
    /// Removes the owner's oldest subscription to the topic.
    void Unsubscribe(MessageBusType type, const Owner& owner) { listeners[type].Disconnect(owner); }

    /// Queues a message for the next delivery.
    static void Annouce(Message message) { Instance().SendMessage(std::move(message), false); }
    void SendMessage(Message message, bool immidiately);
    void DispatchMessage(const Message& message);

private:
    Routine ProcessMessage();

    std::map<MessageBusType, Signal<const Message&>> listeners;
    /// A vector keeps its memory, so a steady trickle of messages allocates nothing.
    std::vector<Message> normalMSGs;
    RoutineHandle delivery;
};

}  // namespace Tovrenix::Melodrift
