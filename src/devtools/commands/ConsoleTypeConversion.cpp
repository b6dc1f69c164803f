/*
 * Reads one token as one parameter type. The result says whether the token fits, and a false makes
 * the caller reject that overload, so these checks also decide which overload runs. The output may
 * be written even when the result is false.
 */
#include "devtools/commands/ConsoleTypeConversion.h"

#include <cmath>
#include <limits>

#include "engine/base/Strings.h"

namespace Tovrenix::Framework::ConsoleTypeConversion {

bool Convert(const Token& token, int& value) {
    const std::optional<int> number = Strings::ParseInt(token.text);
    value = number.value_or(0);
    return token.kind == Token::Kind::Text && number;
}

bool Convert(const Token& token, float& value) {
    const std::optional<double> number = Strings::ParseDouble(token.text);
    // Compared as a double, because narrowing a value beyond the float range is undefined. 1e39,
    // infinity and NaN all fail here.
    const bool fits = number && std::abs(*number) <= std::numeric_limits<float>::max();
    value = fits ? static_cast<float>(*number) : 0;
    return token.kind == Token::Kind::Text && fits;
}

bool Convert(const Token& token, bool& value) {
    const std::string word = Strings::ToLower(token.text);
    value = word == "true";
    // Only the two words fit, in any letter case; "1" is not a Boolean.
    return token.kind == Token::Kind::Text && (value || word == "false");
}

bool Convert(const Token& token, std::string& value) {
    value = token.text;
    return token.kind == Token::Kind::Text;
}

bool Convert(const Token& token, Bytes& value) {
    // Bytes are appended, so the output must start empty. "()" gives no bytes and fits; 256 or -1
    // rejects the list.
    for (const Token& item : token.items) {
        int number = 0;
        if (!Convert(item, number) || number < 0 || number > 255) return false;
        value.push_back(static_cast<std::uint8_t>(number));
    }
    return token.kind == Token::Kind::List;
}

bool Convert(const Token& token, Vec2& value) {
    // Only lists have items, so the count also rules out words. "(3 4)" gives x 3 and y 4.
    return token.items.size() == 2 && Convert(token.items[0], value.x) && Convert(token.items[1], value.y);
}

}  // namespace Tovrenix::Framework::ConsoleTypeConversion
