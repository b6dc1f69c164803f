#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tovrenix::Framework {

/// One piece of a command line.
struct Token {
    enum class Kind {
        /// A word, or what stood in quotes.
        Text,
        /// What stood in square or curly brackets: a command whose answer takes its place.
        NestedCommand,
        /// What stood in parentheses.
        List,
    };

    Kind kind = Kind::Text;
    /// For a list, as it was typed.
    std::string text;
    std::vector<Token> items;
};

/// Accepts any text: a quote or bracket that is never closed is part of a word.
std::vector<Token> SplitCommandLine(std::string_view line);

}  // namespace Tovrenix::Framework
