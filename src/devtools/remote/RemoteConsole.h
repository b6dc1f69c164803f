#pragma once

#include "engine/base/Owner.h"
#include "platform/LineServer.h"

namespace Tovrenix::Melodrift {

/// Takes `GMCommands` from a terminal on this machine. A line that is no command ends the connection, so a
/// web page, whose request begins with such a line, cannot drive it.
class RemoteConsole : public Owner {
public:
    /// Throws when it cannot listen.
    explicit RemoteConsole(int port);

    int Port() const { return server.Port(); }

private:
    LineServer server;
};

}  // namespace Tovrenix::Melodrift
