/*
 * Starts a server that greets with the command list and hands lines to GMCommands::Run, then
 * publishes its address for the settings screen and the log. The server is polled from the
 * application's signals, so it needs both connections below.
 */
#include "devtools/remote/RemoteConsole.h"

#include "devtools/remote/GMCommands.h"
#include "engine/Application.h"
#include "engine/PausedWork.h"
#include "engine/base/Log.h"
#include "screens/settings/RemoteConsoleAddress.h"

namespace Tovrenix::Melodrift {

RemoteConsole::RemoteConsole(int port) : server(port, GMCommands::Greeting(), GMCommands::Run) {
    const std::string address = fmt::format("127.0.0.1:{}", Port());
    RemoteConsoleAddress::Instance().text = address;
    Log::Info("The remote console listens on {}", address);
    // Shared by both signals and holds `this`, so each connection is tied to this object.
    const auto poll = [this] { server.Poll(); };
    App().onFrame.Connect(*this, poll);
    // The tester types in another window, and that pauses the game.
    App().services.Get<PausedWork>().onPoll.Connect(*this, poll);
}

}  // namespace Tovrenix::Melodrift
