#pragma once

#include "engine/text/Icon.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// A button of the bottom bar, lit while its panel is the current one.
class MenuTab : public Button {
public:
    MenuTab(std::string controlName, std::string iconName, Text caption);

    void SetOn(bool value);
    bool IsOn() const { return on; }

private:
    Panel& highlight;
    Icon& icon;
    Label& label;
    bool on = false;
};

}  // namespace Tovrenix::Melodrift
