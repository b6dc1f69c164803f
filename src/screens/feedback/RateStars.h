#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Table.h"

namespace Tovrenix::Melodrift {

/// One star to tap, named "star1" to "star5".
class RateItemView : public Button {
public:
    explicit RateItemView(int index);
    void RateActive(bool isActive);

private:
    Node& starActive;
    int index;
};

/// Five stars, lit up to the chosen one. It takes the width that it needs.
class RateStars : public Table {
public:
    static constexpr int Count = 5;
    static constexpr float Height = 144;

    RateStars();
    void Show(int rating);

    /// With the star's number, from 1.
    Signal<int> onStarClick;
};

}  // namespace Tovrenix::Melodrift
