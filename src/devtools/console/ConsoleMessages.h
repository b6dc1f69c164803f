#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace Tovrenix::Melodrift {

enum class MessageTypes { Normal = 0, Error = 1, Warning = 2, Command = 3, System = 4 };

struct ConsoleMessage {
    std::string message;
    MessageTypes messageType = MessageTypes::Normal;
    std::optional<Color> customColor;

    Color DisplayColor() const;
    /// ">> [error]text[/error]"
    std::string ToMarkup() const;
};

/// The debug console's latest messages, by group.
class ConsoleMessages {
public:
    static constexpr const char* DEFAULT = "Default";
    static constexpr const char* SYSTEM = "System";
    static constexpr std::size_t MaxPerGroup = 20;

    struct Group {
        std::string name;
        /// Oldest first.
        std::deque<ConsoleMessage> messages;
    };

    /// An empty name stands for the default group.
    void Add(std::string_view group, ConsoleMessage message);
    /// Empties one group; without a name, removes them all.
    void ClearLog(std::string_view group = {});
    /// In the order of their first use.
    const std::vector<Group>& Groups() const { return groups; }

private:
    std::vector<Group> groups;
};

}  // namespace Tovrenix::Melodrift
