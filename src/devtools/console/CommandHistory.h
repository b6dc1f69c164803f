#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

namespace Tovrenix::Melodrift {

/// The last lines entered in the debug console, and a cursor for recalling them.
class CommandHistory {
public:
    static constexpr std::size_t MaxLines = 20;

    /// After a recall this drops the recalled line and all newer ones first.
    void Enter(std::string line) {
        lines.resize(cursor);
        lines.push_back(std::move(line));
        if (lines.size() > MaxLines) lines.pop_front();
        cursor = lines.size();
    }

    /// Both stop at the ends, and give nothing while the history is empty.
    std::optional<std::string> Older() { return Recall(cursor > 0 ? cursor - 1 : 0); }
    std::optional<std::string> Newer() { return Recall(cursor + 1); }

private:
    std::optional<std::string> Recall(std::size_t index) {
        if (lines.empty()) return std::nullopt;
        cursor = std::min(index, lines.size() - 1);
        return lines[cursor];
    }

    std::deque<std::string> lines;
    std::size_t cursor = 0;
};

}  // namespace Tovrenix::Melodrift
