#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

struct ProfileConflictLayout {
    /// One profile's card. Its numbers are level, diamonds, crowns, stars and songs.
    struct Side {
        Node& card;
        std::vector<Label*> numbers;
        Button& choose;
    };

    Side local;
    Side cloud;

    static ProfileConflictLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
