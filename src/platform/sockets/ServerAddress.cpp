/*
 * Splits a server's URL into its parts and puts them together again. `Parse` fills in the default
 * port and path, and `Authority` leaves the default port out again.
 */
#include "platform/sockets/ServerAddress.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Tovrenix {
namespace {

int DefaultPort(bool secure) {
    return secure ? 443 : 80;
}

}  // namespace

std::optional<ServerAddress> ServerAddress::Parse(std::string_view url) {
    // Cut first, so that a "/" or ":" in the query is not taken for part of the address.
    url = url.substr(0, url.find_first_of("?#"));
    const std::size_t schemeEnd = url.find("://");
    const auto isBlank = [](unsigned char letter) { return letter <= ' '; };
    if (schemeEnd == url.npos || std::ranges::any_of(url, isBlank)) return std::nullopt;

    ServerAddress address;
    const std::string scheme = Strings::ToLower(url.substr(0, schemeEnd));
    address.secure = scheme == "https" || scheme == "wss";
    if (!address.secure && scheme != "http" && scheme != "ws") return std::nullopt;

    url.remove_prefix(schemeEnd + 3);
    std::string_view host = url.substr(0, url.find('/'));
    address.path = host.size() < url.size() ? url.substr(host.size()) : "/";
    address.port = DefaultPort(address.secure);
    // The last colon starts the port, unless the host ends in "]": "[::1]" has no port, while
    // "[::1]:8080" gives host "::1" and port 8080.
    if (const std::size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        // An unreadable port becomes 0, which the range check below refuses.
        address.port = Strings::ParseInt(host.substr(colon + 1)).value_or(0);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    if (host.empty() || address.port < 1 || address.port > 65535) return std::nullopt;
    address.host = host;
    return address;
}

std::string ServerAddress::Authority() const {
    const std::string name = host.find(':') == host.npos ? host : "[" + host + "]";
    return port == DefaultPort(secure) ? name : name + ":" + std::to_string(port);
}

std::string ServerAddress::ToText() const {
    // A ws or wss address comes out as http or https.
    return (secure ? "https://" : "http://") + Authority() + path;
}

}  // namespace Tovrenix
