#pragma once

#include "core/SingletonMono.h"
#include "devtools/panel/GMPanelLayout.h"
#include "devtools/panel/LogRows.h"
#include "engine/scene/Camera.h"

namespace Tovrenix::Melodrift {

/// The GM panel: the latest lines of the engine's log, a command line and quick buttons. It registers the
/// GM commands, and captures the log whether it is open or not.
class GMTool : public SingletonMono<GMTool, Camera> {
public:
    GMTool();

    /// Counts taps: the third in quick succession opens the panel.
    void ProcessGM();
    void Open();
    void Back() { ui.objShowGM.SetActive(false); }
    bool IsShown() const { return ui.objShowGM.IsActiveSelf(); }

    bool isUseGM = true;

protected:
    void OnUpdate() override;

private:
    void Command();
    void OnLogFilterChange(LogInfoFilter value);
    void UpdateLog();

    GMPanelLayout ui = GMPanelLayout::Build(*this);
    std::vector<LogLine> listLog;
    /// The length of `listLog` at the last fill.
    std::size_t cacheLength = 0;
    LogInfoFilter logInfo = LogInfoFilter::VERBOSE;
    int timePress = 0;
    /// Real time
    std::optional<double> lastTimePress;
};

}  // namespace Tovrenix::Melodrift
