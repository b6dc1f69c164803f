/*
 * Collects log lines, shows a filtered view of them and runs typed or preset commands. The
 * constructor connects the log and the widgets of `ui`. Every change of filter, trace switch or
 * line count ends in UpdateLog, which rebuilds the rows from `listLog`. Answers to typed commands
 * are logged, and so return to the panel through the same log handler.
 */
#include "devtools/panel/GMTool.h"

#include "devtools/DevToolsDepth.h"
#include "devtools/commands/ConsoleCommands.h"
#include "devtools/commands/GMCommand.h"
#include "kit/Motion.h"

namespace Tovrenix::Melodrift {
namespace {

using Framework::ConsoleCommands;

/// Seconds
constexpr double MaxTapGap = 0.5;
constexpr int TapsToOpen = 3;

}  // namespace

GMTool::GMTool() : SingletonMono(DevToolsDepth::Panel) {
    ConsoleCommands::Instance().AddCommandProvider(GMCommand::Provider());
    App().onLog.Connect(*this, [this](const LogLine& line) { listLog.push_back(line); });

    ui.close.onClick.Connect(this, &GMTool::Back);
    // The rows stay until the next OnUpdate, which sees that the length no longer matches
    // `cacheLength`.
    ui.clear.onClick.Connect(*this, [this] { listLog.clear(); });
    ui.showFull.onChange.Connect(*this, [this](bool) { UpdateLog(); });
    for (std::size_t i = 0; i < ui.filters.size(); ++i)
        ui.filters[i]->onClick.Connect(*this,
                                       [this, i] { OnLogFilterChange(static_cast<LogInfoFilter>(i)); });
    ui.run.onClick.Connect(this, &GMTool::Command);
    ui.inputField.onSubmit.Connect(*this, [this](const std::string&) { Command(); });

    const std::pair<Button&, const char*> quickButtons[] = {
        {ui.addExp, "exp 1000"}, {ui.addDiamonds, "gem 1000"}, {ui.autoplay, "auto"}};
    // The handler copies the pointer to the literal, as the array itself ends with the
    // constructor. The answer is dropped, unlike that of a typed command.
    for (const auto& quick : quickButtons)
        quick.first.onClick.Connect(
            *this, [line = quick.second] { ConsoleCommands::Instance().ExecuteCommand(line); });
}

void GMTool::ProcessGM() {
    if (!isUseGM) return;
    const double now = App().clock.RealTime();
    // The gap is measured from the tap before, not from the first: taps at 0, 0.4 and 0.8 s open
    // the panel, while a gap of 0.5 s or more starts again at 1.
    timePress = lastTimePress && now - *lastTimePress < MaxTapGap ? timePress + 1 : 1;
    lastTimePress = now;
    if (timePress < TapsToOpen) return;
    // Forgetting the time makes the next tap count as a first one; otherwise a quick fourth tap
    // would open the panel again.
    lastTimePress.reset();
    Open();
}

void GMTool::Open() {
    ui.objShowGM.SetActive(true);
    App().input.GrabBack(ui.objShowGM.WhileActive(), [this] { Back(); });
    Motion::SlideIn(ui.objShowGM);
    // Reapplies the remembered filter, which marks its chip and also brings in the lines logged
    // while the panel was closed.
    OnLogFilterChange(logInfo);
}

void GMTool::OnUpdate() {
    // Rows are rebuilt only for a visible panel, and any new line triggers it, even one that the
    // filter leaves out.
    if (IsShown() && listLog.size() != cacheLength) UpdateLog();
}

void GMTool::Command() {
    const std::string& line = ui.inputField.Value();
    if (line.empty())
        Log::Info("Input command are empty");
    else if (const std::optional<std::string> answer = ConsoleCommands::Instance().ExecuteCommand(line))
        Log::Warning("{}", *answer);
}

void GMTool::OnLogFilterChange(LogInfoFilter value) {
    logInfo = value;
    for (std::size_t i = 0; i < ui.filters.size(); ++i)
        ui.filters[i]->SetSelected(i == static_cast<std::size_t>(value));
    UpdateLog();
}

void GMTool::UpdateLog() {
    cacheLength = listLog.size();
    ui.ShowRows(LogRows(listLog, logInfo, ui.showFull.IsOn()));
}

}  // namespace Tovrenix::Melodrift
