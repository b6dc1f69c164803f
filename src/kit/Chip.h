#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// One choice of a row of tabs. Placed with a width of 0 it is as wide as its caption.
class Chip : public Button {
public:
    static constexpr float Height = 88;

    Chip(std::string controlName, Text caption);

    void SetSelected(bool on);
    bool IsSelected() const { return selected; }

protected:
    void OnCreate() override;
    void OnLayout() override;

private:
    Label& label;
    bool selected = false;
    bool hugsCaption = false;
};

}  // namespace Tovrenix::Melodrift
