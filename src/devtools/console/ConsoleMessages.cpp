/*
 * Files console messages under named groups and works out how each one looks. A table indexed by
 * the message type supplies the tag and colour, and a message's own colour overrides both.
 */
#include "devtools/console/ConsoleMessages.h"

#include <algorithm>

#include <fmt/core.h>

namespace Tovrenix::Melodrift {
namespace {

struct Look {
    const char* tag;
    Color color;
};

/// By `MessageTypes`.
constexpr Look Looks[] = {{"", {}},
                          {"error", Color::Hex(0xFF5555)},
                          {"warning", Color::Hex(0xFFEB04)},
                          {"command", Color::Hex(0xFF66FF)},
                          {"system", Color::Hex(0x33FF66)}};

}  // namespace

Color ConsoleMessage::DisplayColor() const {
    return customColor.value_or(Looks[static_cast<int>(messageType)].color);
}

std::string ConsoleMessage::ToMarkup() const {
    std::string tag = Looks[static_cast<int>(messageType)].tag;
    if (const auto& own = customColor)
        tag =
            fmt::format("customColor(RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}))", own->r, own->g, own->b, own->a);
    return tag.empty() ? ">> " + message : fmt::format(">> [{0}]{1}[/{0}]", tag, message);
}

void ConsoleMessages::Add(std::string_view group, ConsoleMessage message) {
    if (group.empty()) group = DEFAULT;
    auto found = std::ranges::find(groups, group, &Group::name);
    // Inserting at the end keeps the order of first use, and the returned iterator stays valid
    // even if the vector reallocates.
    if (found == groups.end()) found = groups.insert(found, {std::string(group)});
    found->messages.push_back(std::move(message));
    // Each call adds one message, so dropping one is enough to keep the limit.
    if (found->messages.size() > MaxPerGroup) found->messages.pop_front();
}

void ConsoleMessages::ClearLog(std::string_view group) {
    // With no groups left, the loop below does nothing. A named group stays listed, only without
    // messages.
    if (group.empty()) groups.clear();
    for (Group& each : groups)
        if (each.name == group) each.messages.clear();
}

}  // namespace Tovrenix::Melodrift
