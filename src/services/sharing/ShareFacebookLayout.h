#pragma once

#include "engine/draw/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"

namespace Tovrenix::Melodrift {

struct ShareFacebookLayout {
    /// The white border around the preview, in units.
    static constexpr float Border = 12;
    static constexpr Vec2 LargestPreview{800, 760};

    Node& print;
    Sprite& uiScreenShot;
    TextInput& inputComment;
    Button& post;
    Button& cancel;

    static ShareFacebookLayout Build(Node& root);
};

}  // namespace Tovrenix::Melodrift
