#pragma once

#include "engine/draw/Panel.h"

namespace Tovrenix::Melodrift {

/// What a player has just said. It starts inactive, and hides itself again after a moment.
class ChatBubble : public Panel {
public:
    static constexpr float Height = 150;

    ChatBubble();

    /// `content` is emoji names, each followed by ";".
    void Show(const std::string& content);

private:
    Routine Linger();

    Node& gridObj;
    std::vector<Node*> icons;
    RoutineHandle chatAnm;
};

}  // namespace Tovrenix::Melodrift
