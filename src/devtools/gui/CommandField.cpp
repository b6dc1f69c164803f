/*
 * Keeps the text in a fixed buffer and passes replacements to Dear ImGui through a callback during
 * `Describe`.
 */
#include "devtools/gui/CommandField.h"

#include <imgui.h>

namespace Tovrenix::Melodrift {
namespace {

int ApplyReplacement(ImGuiInputTextCallbackData* field) {
    if (const auto& replacement = *static_cast<std::optional<std::string>*>(field->UserData)) {
        field->DeleteChars(0, field->BufTextLen);
        field->InsertChars(0, replacement->c_str());
    }
    return 0;
}

}  // namespace

void CommandField::SetValue(const std::string& text) {
    // `copy` returns the number of bytes copied, which is where the terminator belongs. Longer
    // text is cut to 1023 bytes.
    buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
    replacement = Value();
}

void CommandField::Describe(float width) {
    ImGui::SetNextItemWidth(width);
    ImGui::InputText("##input_field", buffer.data(), buffer.size(), ImGuiInputTextFlags_CallbackAlways,
                     ApplyReplacement, &replacement);
    // Dropped even if unused, or it would later overwrite what the user types.
    replacement.reset();
    focused = ImGui::IsItemActive();
}

}  // namespace Tovrenix::Melodrift
