/*
 * Judges from the address and the local interfaces whether a request is worth trying, and encodes
 * text for use in addresses. No packet is sent, so a yes does not promise that the server answers.
 */
#include "platform/http/Network.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/Application.h"

namespace Tovrenix {
namespace {

bool HasOutsideInterface() {
    ifaddrs* first = nullptr;
    // If the interfaces cannot be listed, the request is tried anyway.
    if (getifaddrs(&first) != 0) return true;
    bool found = false;
    for (const ifaddrs* entry = first; entry && !found; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        found = (family == AF_INET || family == AF_INET6) && (entry->ifa_flags & IFF_RUNNING) &&
                !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(first);
    return found;
}

}  // namespace

Network& Network::Instance() {
    return App().services.Get<Network>();
}

bool Network::IsReachable(std::string_view address) {
    // The switch comes first, so it also blocks loopback and file addresses.
    if (address.empty() || Instance().switchedOff) return false;
    return address.starts_with("file://") || IsLoopback(address) || HasOutsideInterface();
}

bool Network::IsLoopback(std::string_view address) {
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(scheme + 3);
    // localhost:80/a gives localhost. An IPv6 address has colons of its own and would be cut to
    // "[", hence the separate test below.
    const std::string_view host = address.substr(0, address.find_first_of(":/?"));
    return host == "127.0.0.1" || host == "localhost" || address.starts_with("[::1]");
}

std::string Network::PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // Works byte by byte: "a b/c" becomes a%20b%2Fc. The cast keeps bytes above 127 from
        // turning negative where char is signed.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace Tovrenix
