#pragma once

#include <array>

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

struct ProfileConflictLayout {
    /// Level, diamonds, crowns, stars and songs.
    using Numbers = std::array<std::int64_t, 5>;

    /// One profile's card.
    struct Side {
        Node& card;
        std::vector<Label*> numbers;
        Button& choose;
    };

    Side local;
    Side cloud;

    static ProfileConflictLayout Build(Node& root);
    /// Brings both cards in. The numbers in which a side is ahead stand out.
    void Show(const Numbers& localNumbers, const Numbers& cloudNumbers) const;
};

}  // namespace Tovrenix::Melodrift
