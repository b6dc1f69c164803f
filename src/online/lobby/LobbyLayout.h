#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// What both lobbies are made of. Each fills `banner` and `seats` in its own way.
struct LobbyLayout {
    static constexpr int Seats = 4;

    Label& lbShowRubyForOnline;
    Label& lbRubyNumberForOnline;
    Node& banner;
    Node& seats;
    Node& chat;
    Button& playBtn;
    Button& exit;
    Button& exitMiddle;

    static LobbyLayout Build(Node& root, const Text& title, std::string_view artName);
};

}  // namespace Tovrenix::Melodrift
