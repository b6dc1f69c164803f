/*
 * Splits, trims, parses, steps through and hashes text. The three number parsers share one
 * template, which trims the text and then demands that `from_chars` use up all the rest. The
 * character functions find their way by UTF-8 continuation bytes alone, so they expect valid text
 * and an index on a character's first byte. `Trim` and `FirstCharacters` return views into the
 * caller's text, which must outlive them.
 */
#include "engine/base/Strings.h"

#include <charconv>
#include <cmath>
#include <memory>

#include <glib.h>

namespace Tovrenix::Strings {
namespace {

// Every byte of a UTF-8 character after its first has the form 10xxxxxx: "é" is C3 A9, and only A9
// matches.
bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped. "+-5" keeps its plus and
    // fails, where it would otherwise pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto result = std::from_chars(begin, end, value);
    // Stopping short of the end rejects "12px". Empty text and numbers too large for the type come
    // back as an error code.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i) joined.append(i > 0 ? separator : "").append(pieces[i]);
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // An empty `from` would match at 0 for ever, so it leaves the text as it is. The search goes
    // on behind each match and never looks into `to`: replacing "a" by "aa" ends.
    for (std::size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = g_ascii_tolower(letter);
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = Parse<double>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) count += !IsContinuation(byte);
    return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end = NextCharacter(text, end);
    return text.substr(0, end);
}

std::size_t NextCharacter(std::string_view text, std::size_t index) {
    // Moves at least one byte, then over the rest of the character: in "aé" index 1 leads to 3. At
    // the end it stays put.
    if (index < text.size()) ++index;
    while (index < text.size() && IsContinuation(text[index])) ++index;
    return index;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t index) {
    if (index > 0) --index;
    while (index > 0 && IsContinuation(text[index])) --index;
    return index;
}

std::string MakeValidUtf8(std::string_view text) {
    if (text.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> valid(g_utf8_make_valid(text.data(), text.size()), g_free);
    return valid.get();
}

std::uint32_t Fnv1a(std::string_view bytes) {
    std::uint32_t hash = 2166136261;
    // The bytes must be unsigned: a negative `char` would be sign-extended and change the upper
    // bits of the hash.
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 16777619;
    return hash;
}

}  // namespace Tovrenix::Strings
