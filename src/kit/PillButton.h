#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Icon.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// A button with a caption, an icon or both, centred together.
class PillButton : public Button {
public:
    enum class Kind {
        /// Amber: the one main action of a screen.
        Primary,
        Secondary,
        /// Violet: an offer beside the main action.
        Accent,
        /// Words only.
        Quiet,
    };

    PillButton(std::string controlName, Kind kind, Text caption, std::string iconName = {});

    void SetKind(Kind kind);
    void SetCaption(Text text);
    /// A symbol of the icon font; empty for none.
    void SetIcon(std::string iconName);
    /// A picture of the atlas before the caption, such as the diamond of a price; empty for none.
    void SetArt(std::string_view artName);
    Label& Caption() { return caption; }

protected:
    void OnUpdate() override { LimitCaption(); }
    void OnStart() override { LimitCaption(); }

private:
    void LimitCaption();

    Node& row;
    Icon& icon;
    Sprite& art;
    Label& caption;
};

}  // namespace Tovrenix::Melodrift
