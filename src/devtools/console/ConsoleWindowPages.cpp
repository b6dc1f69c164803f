/*
 * Lays out the console anew in each frame: the page on top, then the group chooser if it is open,
 * then the command row at the lower edge. The options form a window of their own. Heights are
 * worked out first, from `height` and the number of groups, and `Resize` comes last, so a drag
 * takes effect in the next frame.
 */
#include <cmath>

#include "devtools/console/ConsoleWindow.h"
#include "devtools/gui/Gui.h"

namespace Tovrenix::Melodrift {
namespace {

// Indexed by `ContentMode`, so both must keep the same order.
constexpr const char* PageNames[] = {"Comd", "Log", "Watch"};
constexpr std::size_t GroupsPerRow = 4;

// Pixels
constexpr float GroupHeight = 30;
constexpr float SmallestPage = 30;
constexpr float ButtonWidth = 60;
constexpr float OptionsButtonWidth = 24;
constexpr Vec2 OptionsSize{110, 130};

}  // namespace

void ConsoleWindow::OnGUI() {
    ImGuiStyle& style = ImGui::GetStyle();
    // Set before either window begins, so the opacity applies to the options as well.
    style.Alpha = bgTranparent;
    const std::size_t groups = messages.Groups().size();
    // Clearing removes the groups, so an index kept from an earlier frame may lie past the end.
    currentGroupIdx = groups > 0 ? std::min(currentGroupIdx, groups - 1) : 0;
    // Rounds up to whole rows: five groups give (5 + 3) / 4 = 2.
    const std::size_t chooserRows = showGroupSelection ? (groups + GroupsPerRow - 1) / GroupsPerRow : 0;
    const float chooserHeight = chooserRows * (GroupHeight + style.ItemSpacing.y);
    // The chooser can make the window taller than `height`, so that it fits even in the compact
    // console.
    const float shownHeight = std::max(height, CompactHeight + chooserHeight);

    Gui::BeginWindow("Console", {{0, top}, {Screen().x, shownHeight}},
                     ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoBringToFrontOnFocus);
    const float room = shownHeight - CompactHeight - chooserHeight;
    if (room > SmallestPage) DescribePage(room - style.ItemSpacing.y);
    ImGui::SetCursorPosY(room + style.WindowPadding.y);
    if (showGroupSelection) DescribeGroupChooser();
    DescribeCommandRow();
    // Must run before `End`, since its hover test refers to the current window.
    Resize();
    ImGui::End();

    // The touch area reaches down to the lower of the two edges, as the options may hang below the
    // console.
    const float bottom = std::max(top + shownHeight, showOptionDialog ? DescribeOptions() : 0);
    SetTouchArea({{}, {Screen().x, bottom}});
}

void ConsoleWindow::DescribePage(float pageHeight) {
    ImGui::BeginChild(PageNames[contentMode], {0, pageHeight});
    if (contentMode == Watch) {
        DescribeWatchedVariables();
    } else if (!messages.Groups().empty()) {
        for (const ConsoleMessage& line : messages.Groups()[currentGroupIdx].messages)
            contentMode == Cmd ? Gui::WrappedText("> " + line.message, line.DisplayColor())
                               : Gui::WrappedText(line.ToMarkup());
        // The request is used up after the last line is laid out, so the user can scroll back
        // freely until the next one.
        if (std::exchange(scrollToEnd, false)) ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
}

void ConsoleWindow::DescribeWatchedVariables() {
    // Ended owners go first, because a getter may read from its owner, as that of `WatchVar` does.
    std::erase_if(watchVarTable, [](const auto& entry) { return !entry.second.lifetime.IsAlive(); });
    for (const auto& [variable, watched] : watchVarTable) {
        const std::string value = watched.getValue();
        ImGui::Text("%s: ", variable.c_str());
        // Places the value so that it ends two pixels before the right edge.
        ImGui::SameLine(ImGui::GetContentRegionMax().x - ImGui::CalcTextSize(value.c_str()).x - 2);
        ImGui::TextUnformatted(value.c_str());
        Name(std::string(variable).append(": ").append(value));
    }
}

void ConsoleWindow::DescribeGroupChooser() {
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // Four buttons have three gaps between them. With 305 pixels and a gap of 5, each gets 310 / 4
    // - 5 = 72.5, and 4 * 72.5 + 3 * 5 fills the row.
    const float width = (ImGui::GetContentRegionAvail().x + gap) / GroupsPerRow - gap;
    for (std::size_t i = 0; i < messages.Groups().size(); ++i) {
        if (i % GroupsPerRow > 0) ImGui::SameLine();
        // The index keeps a group called "Clear" or "Groups" from sharing its ID with a button of
        // the command row.
        ImGui::PushID(static_cast<int>(i));
        ImGui::PushStyleColor(
            ImGuiCol_Button,
            ImGui::GetStyleColorVec4(i == currentGroupIdx ? ImGuiCol_Button : ImGuiCol_FrameBg));
        if (Button(messages.Groups()[i].name.c_str(), {width, GroupHeight}) && i != currentGroupIdx) {
            currentGroupIdx = i;
            showGroupSelection = false;
            scrollToEnd = true;
        }
        ImGui::PopStyleColor();
        ImGui::PopID();
    }
}

void ConsoleWindow::DescribeCommandRow() {
    // The three buttons and the gaps before them; the input field takes what remains of the row.
    const float buttons = 2 * ButtonWidth + OptionsButtonWidth + 3 * ImGui::GetStyle().ItemSpacing.x;
    inputField.Describe(ImGui::GetContentRegionAvail().x - buttons);
    Name("input_field");
    ImGui::SameLine();
    if (Button("Groups", {ButtonWidth, 0})) showGroupSelection = !showGroupSelection;
    ImGui::SameLine();
    if (Button("Clear", {ButtonWidth, 0})) Clear();
    ImGui::SameLine();
    if (Button("O", {OptionsButtonWidth, 0})) showOptionDialog = !showOptionDialog;
}

float ConsoleWindow::DescribeOptions() {
    // It stands on its button, or hangs under it where the console is too short for that.
    const float above = height - CompactHeight - OptionsSize.y;
    // At a height of 600 the options start 600 - 30 - 130 = 440 below the top. At 30 the result is
    // negative, so they start at the console's lower edge.
    const Rect rect{
        {Screen().x - ImGui::GetStyle().WindowPadding.x - OptionsSize.x, top + (above >= 0 ? above : height)},
        OptionsSize};
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImGui::GetStyleColorVec4(ImGuiCol_TitleBg));
    Gui::BeginWindow("Options", rect);
    ImGui::Dummy({0, 4});
    for (const int page : {Cmd, Log, Watch}) {
        // A click on a page also scrolls it to its end. `|=` keeps a request that is still
        // waiting.
        scrollToEnd |= ImGui::RadioButton(PageNames[page], &contentMode, page);
        Name(PageNames[page]);
    }
    ImGui::Dummy({0, 4});
    ImGui::SetNextItemWidth(-1);
    // The lower limit keeps the console, and this slider with it, from fading out completely.
    ImGui::SliderFloat("##opacity", &bgTranparent, 0.2f, 1, "", ImGuiSliderFlags_NoInput);
    ImGui::End();
    ImGui::PopStyleColor();
    return rect.End().y;
}

void ConsoleWindow::Resize() {
    const float pointer = ImGui::GetMousePos().y;
    const bool onNoControl = ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) &&
                             !ImGui::IsAnyItemHovered() && !ImGui::IsAnyItemActive();
    // Keeps the distance between pointer and edge, so the edge does not jump on the press: height
    // 600 pressed at 580 gives 20, and dragging to 400 gives 420.
    if (ImGui::IsMouseClicked(ImGuiMouseButton_Left) && onNoControl) resizeGrip = height - pointer;
    // A slide writes `height` too, so a drag must not go on beside it.
    if (!ImGui::IsMouseDown(ImGuiMouseButton_Left) || sliding.IsAlive()) resizeGrip.reset();
    if (resizeGrip) height = std::clamp(pointer + *resizeGrip, CompactHeight, Screen().y);
}

}  // namespace Tovrenix::Melodrift
