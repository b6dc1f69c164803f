#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tovrenix {

/// The parts of an http, https, ws or wss address. A query or fragment is dropped.
struct ServerAddress {
    bool secure = false;
    std::string host;
    int port = 0;
    /// Starts with "/".
    std::string path;

    static std::optional<ServerAddress> Parse(std::string_view url);
    /// As in a Host header.
    std::string Authority() const;
    std::string ToText() const;
    ServerAddress WithPath(std::string newPath) const { return {secure, host, port, std::move(newPath)}; }
};

}  // namespace Tovrenix
