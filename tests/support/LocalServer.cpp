/*
 * Starts the services as a child process and learns how to reach them from the settings.json it
 * writes into the state folder. Every member of that file becomes an entry in `settings`.
 */
#include "support/LocalServer.h"

#include <stdexcept>

#include "engine/base/Files.h"
#include "platform/Json.h"
#include "support/Paths.h"

namespace Tovrenix::Melodrift {
namespace {

std::vector<std::string> Command(const TempFolder& state, const std::vector<std::string>& only) {
    std::vector<std::string> words{Paths::Source() + "/localserver/run", "--state", state.Path()};
    for (const std::string& name : only) words.insert(words.end(), {"--only", name});
    return words;
}

}  // namespace

LocalServer::LocalServer(const std::vector<std::string>& only) : process(Command(state, only)) {
    const std::string file = state / "settings.json";
    // Wait(0) yields a value once the process has ended, even for exit code 0, so an early death
    // ends the polling instead of using up all 240 seconds.
    PollUntil([&] { return Files::Exists(file) || process.Wait(0); }, 240);
    const std::optional<Json> written = Json::Parse(Files::Read(file).value_or(""));
    if (!written) throw std::runtime_error("the local server did not start:\n" + process.Output());
    for (const Json::Member& member : written->Members()) settings[member.key] = member.value.AsString();
}

}  // namespace Tovrenix::Melodrift
