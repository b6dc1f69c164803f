#pragma once

#include "engine/draw/Atlas.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/Button.h"

namespace Tovrenix::Melodrift {

/// One emoji, in the chat panel or in a bubble.
class ChatIcon : public Button {
public:
    ChatIcon() : Button("emoji"), picture(Add<Sprite>(Place::Fill(8))) { pressedScale = 0.8f; }

    /// The name may come from a peer: one that the atlas lacks shows nothing.
    void SetEmoji(const std::string& emoji) {
        const std::string art = "emoji/" + emoji;
        picture.SetArt(Atlas::Instance().Find(art) ? art : "");
        name = emoji;
    }

private:
    Sprite& picture;
};

}  // namespace Tovrenix::Melodrift
