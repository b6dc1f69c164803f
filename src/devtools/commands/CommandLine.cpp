/*
 * Cuts a command line into tokens from left to right. Each round trims the rest, looks for the end
 * of a quote or bracket at its start, and otherwise takes a word up to the next space. Lists are
 * split again at once by the same function, while a nested command stays plain text for the caller
 * to run.
 */
#include "devtools/commands/CommandLine.h"

#include "engine/base/Strings.h"

namespace Tovrenix::Framework {
namespace {

constexpr std::size_t None = std::string_view::npos;

std::size_t ClosingQuote(std::string_view text) {
    // Starts behind the opening quote. A quote after a backslash does not close; Enclosed later
    // drops that backslash.
    for (std::size_t i = 1; i < text.size(); ++i)
        if (text[i] == '"' && text[i - 1] != '\\') return i;
    return None;
}

std::size_t ClosingBracket(std::string_view text, char closer) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only brackets of the opening kind count, so "[a [b] c]" closes at index 8, not at 5.
        depth += (text[i] == text[0]) - (text[i] == closer);
        if (depth == 0) return i;
    }
    return None;
}

/// Where the quote or bracket that the text starts with is closed.
std::size_t Closing(std::string_view text) {
    switch (text[0]) {
        case '"': return ClosingQuote(text);
        case '[': return ClosingBracket(text, ']');
        case '{': return ClosingBracket(text, '}');
        case '(': return text.find(')');
        default: return None;
    }
}

Token Enclosed(std::string_view whole) {
    // A closer is found at index 1 or later, so there are at least two characters to strip.
    const std::string_view inside = whole.substr(1, whole.size() - 2);
    if (whole[0] == '"') return {Token::Kind::Text, Strings::ReplaceAll(inside, "\\\"", "\"")};
    if (whole[0] == '(') return {Token::Kind::List, std::string(whole), SplitCommandLine(inside)};
    return {Token::Kind::NestedCommand, std::string(Strings::Trim(inside))};
}

}  // namespace

std::vector<Token> SplitCommandLine(std::string_view line) {
    std::vector<Token> tokens;
    while (!(line = Strings::Trim(line)).empty()) {
        const std::size_t closing = Closing(line);
        // Without a further space, find gives npos and the word runs to the end of the line. The
        // trimmed line starts with no space, so a piece is never empty and the loop ends.
        const std::string_view piece = line.substr(0, closing != None ? closing + 1 : line.find(' '));
        tokens.push_back(closing != None ? Enclosed(piece) : Token{Token::Kind::Text, std::string(piece)});
        line.remove_prefix(piece.size());
    }
    return tokens;
}

}  // namespace Tovrenix::Framework
