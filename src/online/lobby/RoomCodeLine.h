#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// The friends lobby's banner: a spinner at first, then the room's code and the ways to pass it on.
class RoomCodeLine : public Node {
public:
    RoomCodeLine();

    void Show(const std::string& code);

    Button& showCode;
    Button& share;

private:
    Node& waitingIndicator;
    Label& roomCode;
};

}  // namespace Tovrenix::Melodrift
