#pragma once

#include <optional>
#include <string>

#include "core/Singleton.h"

namespace Tovrenix::Melodrift {

/// Ends the run before the game could lose something of the player's, such as a profile that it cannot
/// read. `main` then says why in one line, and exits with `UsageExitCode`.
class EarlyExit : public Singleton<EarlyExit> {
public:
    /// Quits after this frame. The first reason is the one said.
    void Stop(std::string why) {
        if (!complaint) complaint = std::move(why);
        App().Quit();
    }
    const std::optional<std::string>& Complaint() const { return complaint; }

private:
    std::optional<std::string> complaint;
};

}  // namespace Tovrenix::Melodrift
