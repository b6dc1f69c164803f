#pragma once

#include "devtools/gui/CommandField.h"
#include "devtools/gui/GuiSurface.h"

namespace Tovrenix::Melodrift {

/// The protocol harness, which stands in the place of the game's screens: a command line whose history
/// lasts between runs, and a window with the log, to which it writes every room push as JSON.
class TestAPI : public GuiSurface {
public:
    TestAPI();

    /// The log window's lines.
    const std::vector<std::string>& Output() const { return output; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnGUI() override;
    void OnCommandKey(Key key) override;

private:
    void DescribeCommandWindow();
    void DescribeLogWindow();

    void Execute();
    void Recall(std::size_t index);
    void LoadCommand();
    void SaveCommand() const;

    CommandField command;
    /// Newest first.
    std::vector<std::string> listSaveCommand;
    std::size_t current = 0;
    std::vector<std::string> output;
};

}  // namespace Tovrenix::Melodrift
