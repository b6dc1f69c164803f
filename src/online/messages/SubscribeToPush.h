#pragma once

#include "core/bus/MessageBus.h"

namespace Tovrenix::Melodrift {

/// Calls a method with each push that is announced under the topic, until `owner` ends.
template <class Screen, class Push>
void SubscribeToPush(MessageBusType topic, const Owner& owner, Screen* screen,
                     void (Screen::*handler)(const Push&)) {
    MessageBus::Instance().Subscribe(topic, owner, [screen, handler](const Message& message) {
        if (const Push* push = message.DataAs<Push>()) (screen->*handler)(*push);
    });
}

}  // namespace Tovrenix::Melodrift
