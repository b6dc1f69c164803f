#pragma once

#include <optional>
#include <string>

namespace Tovrenix::Melodrift::GMCommands {

/// The remote console's six commands with their help texts, a line each.
std::string Greeting();

/// Runs a line, and gives the lines that it writes; nothing when the line is no command.
std::optional<std::string> Run(const std::string& line);

}  // namespace Tovrenix::Melodrift::GMCommands
