/*
 * Turns accented Vietnamese letters into their base letters and removes spaces, giving new strings
 * and leaving the input as it was.
 */
#include "core/StringExtensions.h"

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift::StringExtensions {
namespace {

struct Signs {
    std::string_view base;
    std::string_view accented;
};

// Upper and lower case have rows of their own, so the case of a letter is kept.
constexpr Signs VietnameseSigns[] = {{"a", "áàạảãâấầậẩẫăắằặẳẵ"},
                                     {"A", "ÁÀẠẢÃÂẤẦẬẨẪĂẮẰẶẲẴ"},
                                     {"e", "éèẹẻẽêếềệểễ"},
                                     {"E", "ÉÈẸẺẼÊẾỀỆỂỄ"},
                                     {"o", "óòọỏõôốồộổỗơớờợởỡ"},
                                     {"O", "ÓÒỌỎÕÔỐỒỘỔỖƠỚỜỢỞỠ"},
                                     {"u", "úùụủũưứừựửữ"},
                                     {"U", "ÚÙỤỦŨƯỨỪỰỬỮ"},
                                     {"i", "íìịỉĩ"},
                                     {"I", "ÍÌỊỈĨ"},
                                     {"d", "đ"},
                                     {"D", "Đ"},
                                     {"y", "ýỳỵỷỹ"},
                                     {"Y", "ÝỲỴỶỸ"}};

std::string_view BaseLetter(std::string_view character) {
    // The table is searched by bytes, so a whole multi-byte character must be passed. The size
    // check keeps out an empty text, which `find` would report in the first row, and a lone byte,
    // which could match inside a letter's encoding.
    for (const auto& [base, accented] : VietnameseSigns)
        if (character.size() > 1 && accented.find(character) != std::string_view::npos) return base;
    return character;
}

}  // namespace

std::string Sanitize(std::string_view text) {
    std::string plain;
    for (std::size_t index = 0, next = 0; index < text.size(); index = next) {
        // Steps by characters, not bytes: "đá" is four bytes in UTF-8 but two steps, and gives
        // "da".
        next = Strings::NextCharacter(text, index);
        plain += BaseLetter(text.substr(index, next - index));
    }
    return plain;
}

std::string StripWhiteSpace(std::string_view text) {
    return Strings::ReplaceAll(text, " ", "");
}

}  // namespace Tovrenix::Melodrift::StringExtensions
