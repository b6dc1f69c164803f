#pragma once

#include "core/SingletonMono.h"
#include "devtools/console/CommandHistory.h"
#include "devtools/console/ConsoleMessages.h"
#include "devtools/gui/CommandField.h"
#include "devtools/gui/GuiSurface.h"

namespace Tovrenix::Melodrift {

/// The debug console, which slides down from the top: the leveled logger's lines by group, watched
/// variables, and a command line.
class ConsoleWindow : public SingletonMono<ConsoleWindow, GuiSurface> {
public:
    enum class ShowMode { Hide = 0, Full = 1, Compact = 2 };

    ConsoleWindow();

    void LogMessage(std::string text, std::string_view group, MessageTypes messageType = MessageTypes::Normal,
                    std::optional<Color> displayColor = {});
    void Clear() { messages.ClearLog(); }
    const ConsoleMessages& Messages() const { return messages; }

    /// Ignored while the window is still sliding.
    void Show(ShowMode mode);
    void ToogleShow(bool compactMode);
    ShowMode GetShowMode() const { return showMode; }

    /// Shown until the owner ends. It replaces a variable of the same name.
    void RegisterWatchVar(const std::string& name, const Owner& owner, std::function<std::string()> getValue);
    void UnRegisterWatchVar(const std::string& name) { watchVarTable.erase(name); }

protected:
    bool IsOpen() const override { return showMode != ShowMode::Hide; }
    void OnGUI() override;
    void OnCommandKey(Key key) override;

private:
    enum ContentMode : int { Cmd = 0, Log = 1, Watch = 2 };
    struct Watched {
        Lifetime lifetime;
        std::function<std::string()> getValue;
    };

    /// Pixels
    static constexpr float CompactHeight = 30;

    void EnterLine();

    void DescribePage(float height);
    void DescribeWatchedVariables();
    void DescribeGroupChooser();
    void DescribeCommandRow();
    /// Answers with its lower edge.
    float DescribeOptions();
    void Resize();

    ConsoleMessages messages;
    std::map<std::string, Watched> watchVarTable;
    CommandHistory history;
    CommandField inputField;

    ShowMode showMode = ShowMode::Hide;
    // The window is always as wide as the screen.
    float top = 0;
    float height = 0;
    Tween sliding;
    /// From the pointer down to the window's edge, during a resize.
    std::optional<float> resizeGrip;

    int contentMode = Cmd;
    std::size_t currentGroupIdx = 0;
    bool showGroupSelection = false;
    bool showOptionDialog = false;
    bool scrollToEnd = false;
    float bgTranparent = 0.8f;
};

}  // namespace Tovrenix::Melodrift
