/*
 * Opens windows at a place the program dictates and draws long text in pieces.
 */
#include "devtools/gui/Gui.h"

#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift::Gui {
namespace {

/// One text must stay within the 16-bit vertex numbers of a draw command.
constexpr std::size_t MaxCharactersAtOnce = 2000;

}  // namespace

void BeginWindow(const char* title, const Rect& rect, ImGuiWindowFlags flags) {
    // Set without a condition, so the caller's rectangle applies in each frame.
    ImGui::SetNextWindowPos({rect.origin.x, rect.origin.y});
    ImGui::SetNextWindowSize({rect.size.x, rect.size.y});
    ImGui::Begin(title, nullptr,
                 flags | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                     ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
}

void WrappedText(std::string_view text, Color color) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(color));
    ImGui::PushTextWrapPos();
    for (const std::string& line : Strings::Split(text, '\n')) {
        std::string_view rest = line;
        // The body runs at least once, so that a blank line still takes up its height.
        do {
            // A line of 4500 ASCII characters is drawn as 2000, 2000 and 500, each piece starting
            // on a new line. The limit counts characters, but `rest` advances by the piece's
            // bytes.
            const std::string_view piece = Strings::FirstCharacters(rest, MaxCharactersAtOnce);
            ImGui::TextUnformatted(piece.data(), piece.data() + piece.size());
            rest.remove_prefix(piece.size());
        } while (!rest.empty());
    }
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

}  // namespace Tovrenix::Melodrift::Gui
