#pragma once

#include "engine/base/Color.h"

namespace Tovrenix {

enum class Font { Regular, Medium, Bold, Heavy, Icons };
enum class Align { Start, Middle, End };

/// What a label does with words that are too long for its box.
enum class Overflow {
    /// Keeps its lines and shrinks; in the end it is cut with an ellipsis.
    Shrink,
    /// Breaks into more lines, then shrinks; in the end it is cut with an ellipsis.
    Wrap,
    /// Keeps its size and runs past the box, which something else sizes or scrolls.
    Extend,
    /// Breaks into lines at its full size, and runs past the bottom.
    WrapAndExtend,
};

struct TextStyle {
    /// The height of the type, in layout units.
    float size = 40;
    Font font = Font::Medium;
    Color color;
    Align horizontal = Align::Middle;
    Align vertical = Align::Middle;
    Overflow overflow = Overflow::Shrink;
    /// Whether "[RRGGBB]", "[RRGGBBAA]" and "[-]" colour the words after them.
    bool colorTags = true;

    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Left() const { return With(&TextStyle::horizontal, Align::Start); }
    constexpr TextStyle Right() const { return With(&TextStyle::horizontal, Align::End); }
    constexpr TextStyle Top() const { return With(&TextStyle::vertical, Align::Start); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::overflow, Overflow::Wrap); }
    /// For words that a player typed.
    constexpr TextStyle Plain() const { return With(&TextStyle::colorTags, false); }

    template <class Value>
    constexpr TextStyle With(Value TextStyle::*field, Value value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    constexpr bool operator==(const TextStyle&) const = default;
};

}  // namespace Tovrenix
