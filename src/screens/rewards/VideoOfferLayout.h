#pragma once

#include "engine/draw/Sprite.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// A popup that offers something for watching a video.
struct VideoOfferLayout {
    /// For the popup's picture.
    Node& stage;
    Button& btnVideo;
    /// Takes the button's place while no video is ready.
    Node& noVideo;

    static VideoOfferLayout Build(Node& root, Text title, Text promise);

    void AddDoubleXPPicture() const;
    void ShowVideoAvailable(bool available) const;
};

}  // namespace Tovrenix::Melodrift
