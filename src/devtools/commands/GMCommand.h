#pragma once

#include "devtools/commands/CmdMethodInfo.h"

namespace Tovrenix::Melodrift::GMCommand {

/// The commands of the GM panel, the debug console and the protocol harness. Most write to the log as
/// errors, so that their lines stand out in the panel.
Framework::CommandProvider Provider();

/// Signs the player out of the backend.
void Unsync();

}  // namespace Tovrenix::Melodrift::GMCommand
