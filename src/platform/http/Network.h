#pragma once

#include <string>
#include <string_view>

namespace Tovrenix {

/// Whether a service is worth trying.
struct Network {
    /// False for an unset address, and for another machine's when this one has no network.
    static bool IsReachable(std::string_view address);
    static bool IsLoopback(std::string_view address);
    /// Escapes all but letters, digits and "-._~", for one path segment or query value.
    static std::string PercentEncode(std::string_view text);

    static Network& Instance();

    /// Flight mode: nothing is reachable.
    bool switchedOff = false;
};

}  // namespace Tovrenix
