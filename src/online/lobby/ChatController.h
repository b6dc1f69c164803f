#pragma once

#include "engine/draw/Panel.h"

namespace Tovrenix::Melodrift {

/// The chat button, and the frame of emoji that opens above it.
class ChatController : public Node {
public:
    static constexpr int iconNumber = 12;

    ChatController();

private:
    void OnStart() override;
    /// Opens or closes the frame.
    void OnShowChat();
    void SendEmoj(const Node& icon);

    Panel& frame;
    Node& chatContent;
    bool shown = false;
};

}  // namespace Tovrenix::Melodrift
