#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/TextStyle.h"

namespace Tovrenix {
class TextBlock;
}

namespace Tovrenix::Melodrift {

/// Draws numbers from glyphs that are shaped once, since a label would shape and allocate at each change.
class DigitGlyphs {
public:
    enum class Sign { None, Plus, Times };

    explicit DigitGlyphs(const TextStyle& style);

    /// Readies every glyph for the list's resolution, so that a digit's first use costs nothing.
    void Prepare(const DrawList& list) const;
    /// The number must not be negative.
    void Draw(DrawList& list, Sign sign, int number, Vec2 centre, Color color) const;

private:
    /// The ten digits, then the two signs.
    std::array<std::shared_ptr<TextBlock>, 12> spriteByName;
    /// Every glyph gets the same room, so that a running count does not wobble.
    float advance = 0;
};

/// A number over a soft shadow, which swells for a moment whenever it is set.
class NumericSprite : public Node {
public:
    explicit NumericSprite(const TextStyle& style, DigitGlyphs::Sign sign = DigitGlyphs::Sign::None)
        : glyphs(style), sign(sign), shadowDrop(style.size / 28) {}

    void Set(int number);
    int Value() const { return value; }
    void Draw(DrawList& list, Vec2 size) const override;

    Color color;

protected:
    void OnLayout() override;

private:
    DigitGlyphs glyphs;
    DigitGlyphs::Sign sign;
    float shadowDrop;
    int value = 0;
    double setAt = -1;
};

}  // namespace Tovrenix::Melodrift
