#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/text/TextStyle.h"

namespace Tovrenix {

class Image;
class TextBlock;

/// Words in a box. They wrap or shrink as the style says, and never spill.
class Label : public Node {
public:
    Label(Text text, const TextStyle& style) : text(std::move(text)), style(style) {}

    void SetText(Text newText);
    const Text& GetText() const { return text; }
    void SetStyle(const TextStyle& newStyle);
    const TextStyle& GetStyle() const { return style; }
    /// Draws the words anew. To animate a colour, animate `tint` over white words.
    void SetColor(Color color) { SetStyle(style.Colored(color)); }

    /// Makes the box follow the width of the words, up to a limit, as in a row of icon and caption.
    void HugWidth(float limit) { hugLimit = limit; }

    /// The room that the words are fitted into; a hugging label has more of it than its size.
    Vec2 Room() const;
    /// The words as they are fitted now.
    TextBlock& Block() const;
    /// Where the block lies in the label's box.
    Vec2 BlockOrigin() const;

    void Draw(DrawList& list, Vec2 size) const override;

    /// Multiplies into the words' colours.
    Fill tint;
    /// Units over which the words fade out where the clip of a window around them cuts them, as a title
    /// that creeps past does. A fading label takes the first colour of its tint.
    float fadeEdges = 0;

protected:
    void OnLayout() override;

private:
    void DrawFaded(DrawList& list, const Image& image, const Rect& rect) const;

    Text text;
    TextStyle style;
    float hugLimit = 0;
    // Shaping waits until the words are measured or drawn.
    mutable std::shared_ptr<TextBlock> block;
    mutable Vec2 blockBox;
    mutable int blockRevision = 0;
};

}  // namespace Tovrenix
