/*
 * Draws a full-screen command line above a running log, and keeps the command history in the
 * player preferences. Each frame OnGUI describes both windows; their buttons and the Up and Down
 * keys lead to Execute or Recall, which work on `listSaveCommand` and the position `current` in
 * it. Log lines arrive through a handler connected in OnStart and collect in `output` until the
 * tester clears them.
 */
#include "devtools/harness/TestAPI.h"

#include "core/bus/MessageBus.h"
#include "devtools/DevToolsDepth.h"
#include "devtools/commands/ConsoleCommands.h"
#include "devtools/commands/GMCommand.h"
#include "devtools/gui/Gui.h"
#include "devtools/harness/RoomPushLog.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/draw/Display.h"
#include "platform/PlayerPrefs.h"

namespace Tovrenix::Melodrift {
namespace {

using Framework::ConsoleCommands;

constexpr std::string_view SAVE_COMMAND = "SAVE_COMMAND";
constexpr int FrameRate = 30;

}  // namespace

TestAPI::TestAPI() : GuiSurface(DevToolsDepth::Console) {
    Log::Info("Init XCommand");
    ConsoleCommands::Instance().AddCommandProvider(GMCommand::Provider());
    command.SetValue("help quality");
}

void TestAPI::OnEnable() {
    // Bound to the active period, so the subscriptions end with it and the next enabling makes
    // them anew.
    LogRoomPushes(WhileActive());
}

void TestAPI::OnStart() {
    LoadCommand();
    // Connected before the bus is initialised, so whatever that logs is kept as well. The text is
    // made valid UTF-8 before it is stored for display.
    App().onLog.Connect(*this,
                        [this](const LogLine& line) { output.push_back(Strings::MakeValidUtf8(line.text)); });
    App().display.targetFrameRate = FrameRate;
    MessageBus::Instance().Initialize();
}

void TestAPI::OnGUI() {
    SetTouchArea({{}, Screen()});
    // Asked for on every frame, so typing goes to the command line without a touch first.
    TakeKeyboard();
    DescribeCommandWindow();
    DescribeLogWindow();
}

// Positions inside are relative to the window. On a screen 540 pixels high it spans 450 to 535,
// and the log window ends at 445, which leaves a gap of 5.
void TestAPI::DescribeCommandWindow() {
    const auto [width, height] = Screen();
    const auto buttonAt = [this](const char* label, Vec2 corner, Vec2 size) {
        ImGui::SetCursorPos({corner.x, corner.y});
        return Button(label, size);
    };
    // The buttons reach up into the title's place, so the title is drawn as content.
    Gui::BeginWindow("Execute Command", {{5, height - 90}, {width - 10, 85}});
    ImGui::SetCursorPos({20, 8});
    ImGui::TextUnformatted("Execute Command");
    ImGui::SetCursorPos({30, 33});
    ImGui::TextDisabled("Command:");
    ImGui::SetCursorPos({20, 53});
    command.Describe(width - 140);
    Name("input_field");

    if (buttonAt("Execute", {width - 100, 50}, {80, 30})) Execute();
    // At the newest entry the button recalls entry 0 again and so restores its text, while the Up
    // key does nothing there.
    if (buttonAt("Up", {width - 250, 10}, {60, 30})) Recall(current > 0 ? current - 1 : 0);
    if (buttonAt("Down", {width - 180, 10}, {60, 30})) Recall(current + 1);
    // ImGui shows only the part before "##". The rest keeps this button and the log's Clear apart,
    // both as ImGui ids and as names for Locate.
    if (buttonAt("Clear##history", {width - 110, 10}, {60, 30})) {
        listSaveCommand.clear();
        current = 0;
        SaveCommand();
    }
    ImGui::End();
}

void TestAPI::DescribeLogWindow() {
    const auto [width, height] = Screen();
    Gui::BeginWindow("Log Screen", {{5, 5}, {width - 10, height - 100}}, ImGuiWindowFlags_None);
    ImGui::SetCursorPos({10, 30});
    ImGui::BeginChild("output", {width - 30, height - 180});
    for (const std::string& line : output) Gui::WrappedText(line);
    // It follows the log unless the tester has scrolled back.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();

    ImGui::SetCursorPos({width / 2 - 50, height - 140});
    if (Button("Clear##log", {100, 30})) output.clear();
    ImGui::End();
}

void TestAPI::OnCommandKey(Key key) {
    if (key == Key::Up && current > 0) Recall(current - 1);
    if (key == Key::Down) Recall(current + 1);
}

void TestAPI::Execute() {
    // A command without an answer, or with "ERROR" anywhere in its answer, stays out of the
    // history. A repeated command is stored again.
    const std::optional<std::string> answer = ConsoleCommands::Instance().ExecuteCommand(command.Value());
    if (!answer || answer->find("ERROR") != std::string::npos) return;
    listSaveCommand.insert(listSaveCommand.begin(), command.Value());
    current = 0;
    SaveCommand();
}

void TestAPI::Recall(std::size_t index) {
    // Covers an empty history and a step past the oldest entry: position and text then stay as
    // they are.
    if (index >= listSaveCommand.size()) return;
    current = index;
    command.SetValue(listSaveCommand[index]);
}

void TestAPI::LoadCommand() {
    listSaveCommand = Strings::Split(PlayerPrefs::Instance().GetString(SAVE_COMMAND), '\n');
    // Each saved line ends in a line break, so splitting can leave an empty piece at the end: "exp
    // 1000\ngem 1000\n" has to load as two commands.
    std::erase(listSaveCommand, "");
}

void TestAPI::SaveCommand() const {
    std::string text;
    for (const std::string& line : listSaveCommand) text += line + "\n";
    PlayerPrefs::Instance().SetString(SAVE_COMMAND, std::move(text));
}

}  // namespace Tovrenix::Melodrift
