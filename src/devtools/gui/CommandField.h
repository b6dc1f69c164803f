#pragma once

#include <array>
#include <optional>
#include <string>

namespace Tovrenix::Melodrift {

/// A one-line Dear ImGui text field whose text the program can replace while it is being edited.
class CommandField {
public:
    std::string Value() const { return buffer.data(); }
    void SetValue(const std::string& text);
    bool HasFocus() const { return focused; }

    void Describe(float width);

private:
    std::array<char, 1024> buffer{};
    /// A field that is being edited keeps a copy of its own, which has yet to hear of this.
    std::optional<std::string> replacement;
    bool focused = false;
};

}  // namespace Tovrenix::Melodrift
