#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextStyle.h"

namespace Tovrenix {

class Image;

/// Words shaped and fitted to a box. Measures are in layout units and do not depend on the screen.
class TextBlock {
public:
    /// The same words, style and box give the same block for as long as it is in use or recent.
    static std::shared_ptr<TextBlock> Get(const std::string& words, const TextStyle& style, Vec2 box);

    TextBlock(std::string_view words, const TextStyle& style, Vec2 box);
    ~TextBlock();

    Vec2 Size() const { return logical.size; }
    /// It did not fit even at its smallest, and ends in an ellipsis.
    bool IsCut() const { return cut; }
    bool HasMissingGlyphs() const;
    /// The line that stands before the character at a byte index.
    Rect CaretAt(std::size_t index) const;

    struct Rendering {
        std::shared_ptr<Image> image;
        /// From the block's corner to the image's, in pixels.
        Vec2 offset;
        float scale = 0;
    };
    /// The block drawn at so many pixels to a unit. No image when nothing of it shows.
    const Rendering& Render(float scale);

private:
    struct Layout;
    void SetFontSize(float size);
    void FitInto(Vec2 box);

    std::unique_ptr<Layout> layout;
    TextStyle style;
    Rect logical;
    Rect ink;
    bool cut = false;
    Rendering rendering;
};

}  // namespace Tovrenix
