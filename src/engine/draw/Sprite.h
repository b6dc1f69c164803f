#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace Tovrenix {

struct Art;
class Image;

/// A picture from the atlas, or a loose one such as a download.
class Sprite : public Node {
public:
    enum class Mode {
        /// As large as fits the box, in its own proportions.
        Fit,
        Stretch,
        /// Stretches the middle and keeps `border` units at each edge as drawn. Atlas pictures only.
        NineSlice,
    };

    /// An empty name shows nothing.
    explicit Sprite(std::string_view artName = {}, Fill tint = {});

    void SetArt(std::string_view artName);
    const std::string& ArtName() const { return artName; }
    /// Shown in the place of the art until it is set to null.
    void SetImage(std::shared_ptr<const Image> picture) { image = std::move(picture); }
    const std::shared_ptr<const Image>& GetImage() const { return image; }

    void Draw(DrawList& list, Vec2 size) const override;

    Fill tint;
    Mode mode = Mode::Fit;
    float border = 0;
    /// Rounds the corners.
    float radius = 0;
    bool additive = false;

private:
    void DrawNineSlice(DrawList& list, Vec2 size) const;

    std::string artName;
    const Art* art = nullptr;
    std::shared_ptr<const Image> image;
};

}  // namespace Tovrenix
