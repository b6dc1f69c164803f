#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace Tovrenix {

struct TaggedText {
    /// Bytes of `words`, from `begin` up to the next span or the end.
    struct Span {
        std::size_t begin;
        Color color;
    };

    std::string words;
    std::vector<Span> spans;
};

/// Takes "[RRGGBB]" and "[RRGGBBAA]", which start a colour, and "[-]", which returns to the one
/// before, out of a text. Other brackets are words.
TaggedText ParseColorTags(std::string_view text, Color base);

}  // namespace Tovrenix
