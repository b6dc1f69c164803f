#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Tovrenix {

struct EventParameter {
    EventParameter(std::string key, std::string text) : key(std::move(key)), value(std::move(text)) {}
    EventParameter(std::string key, int number) : key(std::move(key)), value(std::int64_t{number}) {}

    std::string key;
    std::variant<std::string, std::int64_t> value;
};

/// In the order in which they are sent.
using EventParameters = std::vector<EventParameter>;

}  // namespace Tovrenix
