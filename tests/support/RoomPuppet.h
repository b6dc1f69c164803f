#pragma once

#include <initializer_list>

#include "platform/Json.h"
#include "support/ChildProcess.h"

namespace Tovrenix::Melodrift {

/// The room server of localserver/ with strings attached: its rooms' time moves only when told, and it
/// misbehaves on request. room-puppet.js lists the commands.
class RoomPuppet {
public:
    struct Options {
        double heartbeatSeconds = 60;
        /// With a certificate for this name, made out by itself, it speaks TLS.
        std::string certifiedName;
    };

    RoomPuppet() : RoomPuppet(Options{}) {}
    explicit RoomPuppet(const Options& options);

    /// Runs a command, a name followed by its arguments, and waits for its answer.
    Json Do(std::initializer_list<Json> command);

    void Signal(int number) const { process.Signal(number); }
    const std::string& Url() const { return url; }
    std::string CertificateFile() const { return folder / "certificate.pem"; }

private:
    TempFolder folder;
    ChildProcess process;
    std::string url;
    int commands = 0;
};

}  // namespace Tovrenix::Melodrift
