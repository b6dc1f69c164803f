#pragma once

#include <map>

#include "core/Singleton.h"
#include "devtools/commands/CmdMethodInfo.h"

namespace Tovrenix::Framework {

/// Runs the command lines that testers type. Names are matched in any letter case.
class ConsoleCommands : public Melodrift::Singleton<ConsoleCommands> {
public:
    /// A provider that is added twice has every overload twice; the first answers.
    void AddCommandProvider(const CommandProvider& provider);

    /// The command's answer, or "ERROR: " and why the line fits no command. When the command itself fails,
    /// that is logged as an exception and there is no answer.
    std::optional<std::string> ExecuteCommand(const std::string& line) const;

    std::string GetAllCommandHelps() const;
    std::string GetCommandHelp(const std::string& name) const;

private:
    using Overloads = std::vector<CmdMethodInfo>;

    std::string Run(std::string_view line, int depth) const;
    const Overloads* Find(const std::string& name) const;

    /// By lower-case name.
    std::map<std::string, Overloads> consoleMethods;
    /// By lower-case "class.operation": all that such a name can reach.
    std::map<std::string, Overloads> classMethods;
};

}  // namespace Tovrenix::Framework
