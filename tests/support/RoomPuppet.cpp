/*
 * Runs the room server as a child process and talks to it through files in a temporary folder.
 * Each command gets the next number as its file name, and the answer comes in a file of that name
 * with ".answer" added.
 */
#include "support/RoomPuppet.h"

#include <cstdio>
#include <stdexcept>

#include "engine/base/Files.h"
#include "support/Paths.h"

namespace Tovrenix::Melodrift {

RoomPuppet::RoomPuppet(const Options& options)
    : process({Paths::Source() + "/localserver/node", Paths::Source() + "/tests/support/room-puppet.js",
               folder.Path(), std::to_string(options.heartbeatSeconds), options.certifiedName}) {
    url = Do({"url"}).AsString();
}

Json RoomPuppet::Do(std::initializer_list<Json> command) {
    const std::string number = std::to_string(++commands);
    // The rename makes the command appear under its number only once it is complete.
    std::rename(folder.Write("draft", Json::Array(command).Dump()).c_str(), (folder / number).c_str());
    const std::string answerFile = folder / (number + ".answer");
    // Also stops when the process has ended, since no answer can come then.
    PollUntil([&] { return Files::Exists(answerFile) || process.Wait(0); }, 240);
    const std::optional<Json> answer = Json::Parse(Files::Read(answerFile).value_or(""));
    if (!answer) throw std::runtime_error("the room server does not answer:\n" + process.Output());
    return *answer;
}

}  // namespace Tovrenix::Melodrift
