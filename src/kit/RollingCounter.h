#pragma once

#include "engine/text/Label.h"

namespace Tovrenix::Melodrift {

/// A number that rolls to its new value.
class RollingCounter : public Label {
public:
    explicit RollingCounter(const TextStyle& style) : Label("0", style) {}

    /// Shows the number at once.
    void Set(int number);
    void RollTo(int number, float seconds = 0.6f);
    /// The number that it shows or is rolling to.
    int Value() const { return value; }

private:
    int value = 0;
    int shown = 0;
    Tween rolling;
};

}  // namespace Tovrenix::Melodrift
