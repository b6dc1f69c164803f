#include "engine/text/Text.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/text/Localization.h"

namespace Tovrenix {

Text Text::Key(std::string key) {
    Text text(std::move(key));
    text.isKey = true;
    return text;
}

Text Text::With(std::string value) const {
    Text filled = *this;
    filled.values.push_back(std::move(value));
    return filled;
}

std::string Text::Resolve() const {
    std::string words = isKey ? Localization::Instance().Get(source) : source;
    for (std::size_t i = 0; i < values.size(); ++i)
        words = Strings::ReplaceAll(words, fmt::format("{{{}}}", i), values[i]);
    return words;
}

}  // namespace Tovrenix
