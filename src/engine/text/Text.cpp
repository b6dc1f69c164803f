/*
 * Builds texts out of words, keys and nested values, and turns them into a string only when asked.
 * Resolving goes down through the values in one language.
 */
#include "engine/text/Text.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/text/Localization.h"

namespace Tovrenix {

Text Text::Key(std::string key) {
    Text text(std::move(key));
    text.isKey = true;
    return text;
}

Text Text::With(Text value) const {
    // The copy leaves the original unfilled, so one pattern can serve many values.
    Text filled = *this;
    filled.values.push_back(std::move(value));
    return filled;
}

std::string Text::Resolve() const {
    // Without a key in the text or its values the language is never read, so none is looked up.
    return ResolveIn(FollowsLanguage() ? Localization::Instance().Language() : std::string_view());
}

std::string Text::ResolveIn(std::string_view language) const {
    std::string words = isKey ? Localization::Instance().Get(source, language) : source;
    for (std::size_t i = 0; i < values.size(); ++i)
        words = Strings::ReplaceAll(words, fmt::format("{{{}}}", i), values[i].ResolveIn(language));
    return words;
}

bool Text::FollowsLanguage() const {
    return isKey || std::ranges::any_of(values, &Text::FollowsLanguage);
}

bool Text::operator==(const Text& other) const = default;

}  // namespace Tovrenix
