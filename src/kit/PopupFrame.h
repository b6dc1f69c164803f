#pragma once

#include "core/scenes/SSMotion.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// The sheet that every popup is built on. It dims the screen, springs in, shrinks away, and has a
/// title and a button named "close" that acts as the back key. Add it with `Place::Fill()`.
class PopupFrame : public PopupMotion {
public:
    static constexpr float Width = 960;
    /// The width of `body`.
    static constexpr float BodyWidth = 864;

    PopupFrame(Text heading, float bodyHeight);

    void SetBodyHeight(float bodyHeight);

    Panel& scrim;
    Panel& sheet;
    Label& title;
    /// Deactivate it on a popup that cannot be dismissed.
    Button& close;
    /// The room under the title, inside the margins.
    Node& body;

private:
    void Pose(float opacity, float size);
    void PressBack();
};

}  // namespace Tovrenix::Melodrift
