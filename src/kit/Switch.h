#pragma once

#include "engine/widgets/Toggle.h"

namespace Tovrenix::Melodrift {

/// An on-off switch with a sliding knob.
class Switch : public Toggle {
public:
    static constexpr Vec2 DefaultSize{140, 80};

    explicit Switch(std::string controlName);

protected:
    void ShowState() override;

private:
    Panel& knob;
};

/// A box to tick, for the left end of a row; the whole row takes the tap.
class CheckBox : public Toggle {
public:
    /// Where the row's words may begin.
    static constexpr float TextIndent = 88;

    explicit CheckBox(std::string controlName);

protected:
    void ShowState() override;

private:
    Panel& box;
    Node& tick;
};

}  // namespace Tovrenix::Melodrift
