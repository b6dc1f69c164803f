/*
 * Collects messages, slides the console on and off the screen and runs the lines entered in it.
 * Logger lines and command answers both pass through `LogMessage`, which files them by group and
 * asks the page to scroll to its end. `showMode` decides whether the window is drawn, while
 * `sliding` animates `top` and `height`.
 */
#include "devtools/console/ConsoleWindow.h"

#include <cmath>

#include "core/logging/LogDispatcher.h"
#include "devtools/DevToolsDepth.h"
#include "devtools/commands/ConsoleCommands.h"
#include "engine/base/Strings.h"

namespace Tovrenix::Melodrift {
namespace {

/// Pixels a second
constexpr float SlideSpeed = 1500;

constexpr const char* HelpText =
    "\n------------- Console Help ------------- \nCTRL + LeftMouse to resize the console\nUseful commands:\n"
    "- close: close this console\n- clear: clear this console content\n"
    "- help or ?: display a list of available commands\n------------- Console Help -------------";

// The formula reaches only about 0.999 at 1, so the end is returned exactly and the window lands
// on its target.
float OutExpo(float t) {
    return t < 1 ? 1 - std::exp2(-10 * t) : 1;
}

// Relies on the order of the log levels: whatever ranks at or above `Error` is shown as an error.
MessageTypes TypeOf(Framework::LogType level) {
    if (level >= Framework::LogType::Error) return MessageTypes::Error;
    return level == Framework::LogType::Warn ? MessageTypes::Warning : MessageTypes::Normal;
}

}  // namespace

ConsoleWindow::ConsoleWindow() : SingletonMono(DevToolsDepth::Console) {
    LogMessage("Welcome to Debug Console.", ConsoleMessages::DEFAULT, MessageTypes::System);
    Framework::LogDispatcher::Instance().Console().onLine.Connect(
        *this, [this](const Framework::LogEntry& line) {
            LogMessage(line.ToText(), line.sender, TypeOf(line.type));
        });
}

void ConsoleWindow::LogMessage(std::string text, std::string_view group, MessageTypes messageType,
                               std::optional<Color> displayColor) {
    messages.Add(group, {Strings::MakeValidUtf8(text), messageType, displayColor});
    scrollToEnd = true;
}

void ConsoleWindow::RegisterWatchVar(const std::string& name, const Owner& owner,
                                     std::function<std::string()> getValue) {
    watchVarTable[name] = {owner.GetLifetime(), std::move(getValue)};
}

void ConsoleWindow::ToogleShow(bool compactMode) {
    const ShowMode mode = compactMode ? ShowMode::Compact : ShowMode::Full;
    // Asking for the mode already shown hides the console; asking for the other one switches to it
    // directly.
    Show(mode == showMode ? ShowMode::Hide : mode);
}

void ConsoleWindow::Show(ShowMode mode) {
    if (mode == showMode || sliding.IsAlive()) return;
    const float halfScreen = std::floor(Screen().y / 2);
    if (showMode == ShowMode::Hide) {
        // Each opening starts just above the screen at half its height, whatever size the console
        // had when it was closed.
        top = -halfScreen;
        height = halfScreen;
    }
    // x is the top, y the height.
    const Vec2 from{top, height};
    const Vec2 to = mode == ShowMode::Hide ? Vec2{-height, height}
                                           : Vec2{0, mode == ShowMode::Full ? halfScreen : CompactHeight};
    // The time follows from the distance: 600 pixels at 1500 a second take 0.4 seconds.
    sliding = Animate((to - from).Length() / SlideSpeed, [this, from, to](float t) {
        top = Lerp(from.x, to.x, OutExpo(t));
        height = Lerp(from.y, to.y, OutExpo(t));
    });
    // The tween itself stays linear because the steps above already apply `OutExpo`; a second
    // easing would distort the curve.
    sliding.WithEase(Ease::Linear).InRealTime().OnComplete([this, mode] { showMode = mode; });
    // Opening sets the mode at once, or the window would not be drawn while sliding in. Hiding
    // leaves it to `OnComplete`, so that the window stays visible on its way out.
    if (mode != ShowMode::Hide) showMode = mode;
}

void ConsoleWindow::OnCommandKey(Key key) {
    if (!inputField.HasFocus()) return;
    if (key == Key::Enter)
        EnterLine();
    else if (const auto line = key == Key::Up ? history.Older() : history.Newer())
        inputField.SetValue(*line);
}

void ConsoleWindow::EnterLine() {
    const std::string line(Strings::Trim(inputField.Value()));
    if (line.empty()) return;
    history.Enter(line);
    if (line == "?") {
        LogMessage(HelpText, ConsoleMessages::SYSTEM);
    } else {
        const std::optional<std::string> answer = Framework::ConsoleCommands::Instance().ExecuteCommand(line);
        // Without an answer the line stays in the field. An empty answer logs nothing but still
        // clears it.
        if (!answer) return;
        if (!answer->empty()) LogMessage(*answer, ConsoleMessages::DEFAULT, MessageTypes::Command);
    }
    inputField.SetValue("");
}

}  // namespace Tovrenix::Melodrift
