/*
 * Splits tagged text into plain words and the colour spans that lie over them. The scan takes one
 * tag or one byte at a time from the front.
 */
#include "engine/text/ColorTags.h"

#include <charconv>
#include <optional>

namespace Tovrenix {
namespace {

std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    if (std::from_chars(begin, end, value, 16).ptr != end) return std::nullopt;
    return digits.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xFF) / 255.f);
}

}  // namespace

TaggedText ParseColorTags(std::string_view text, Color base) {
    constexpr std::size_t LongestTag = 10;
    TaggedText parsed;
    std::vector<Color> stack{base};
    while (!text.empty()) {
        const std::size_t close =
            text[0] == '[' ? text.substr(0, LongestTag).find(']') : std::string_view::npos;
        // With no bracket in reach the tag is empty, which ParseHex refuses by its length, so the
        // "[" goes on as a word.
        const std::string_view tag = close == std::string_view::npos ? "" : text.substr(1, close - 1);
        const std::optional<Color> color = ParseHex(tag);
        if (!color && tag != "-") {
            parsed.words += text[0];
            text.remove_prefix(1);
            continue;
        }
        if (color)
            stack.push_back(*color);
        else if (stack.size() > 1)
            stack.pop_back();
        parsed.spans.push_back({parsed.words.size(), stack.back()});
        text.remove_prefix(close + 1);
    }
    return parsed;
}

}  // namespace Tovrenix
