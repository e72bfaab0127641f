/*
 * Converts addresses between the socket structures, text and the class's own 16 bytes. `Parse` and
 * `Resolve` share `Look`, differing in whether a name lookup is allowed, and the structures that
 * the system returns pass through `From`, which keeps IPv4 and IPv6 only. `ToSocketAddress` goes
 * the other way, and `ToString` builds on it.
 */
#include "platform/web/ip_address.h"

#include <algorithm>
#include <cstring>

#include <ifaddrs.h>
#include <netdb.h>
#include <netinet/in.h>

#include "platform/base/scope.h"

namespace kiln {

std::optional<IpAddress> IpAddress::From(const sockaddr* address) {
    IpAddress made;
    if (address && address->sa_family == AF_INET) {
        std::memcpy(made.m_Bytes.data(), &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, sizeof(in_addr));
        return made;
    }
    // An interface may have no address, or one of another family; both give nothing.
    if (!address || address->sa_family != AF_INET6) return std::nullopt;
    const auto* const v6 = reinterpret_cast<const sockaddr_in6*>(address);
    std::memcpy(made.m_Bytes.data(), &v6->sin6_addr, sizeof(in6_addr));
    made.m_Scope = v6->sin6_scope_id;
    made.m_IsV6 = true;
    return made;
}

int IpAddress::Look(const std::string& host, int flags, std::vector<IpAddress>& found) {
    // Without a socket type the system would list each address once per type.
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    if (const int error = getaddrinfo(host.c_str(), nullptr, &hints, &first)) return error;
    const ScopeExit release([first] { freeaddrinfo(first); });
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        if (const auto address = From(entry->ai_addr)) found.push_back(*address);
    }
    return 0;
}

std::optional<IpAddress> IpAddress::Parse(const std::string& text) {
    std::vector<IpAddress> found;
    // `AI_NUMERICHOST` rules out a name lookup, so "::1" parses at once and "localhost" gives
    // nothing. The error needs no look, as a failed call leaves `found` empty.
    Look(text, AI_NUMERICHOST, found);
    if (found.empty()) return std::nullopt;
    return found.front();
}

std::vector<IpAddress> IpAddress::Resolve(const std::string& host) {
    std::vector<IpAddress> found;
    if (const int error = Look(host, 0, found)) throw IoError(gai_strerror(error));
    return found;
}

std::vector<IpAddress> IpAddress::OfInterfaces() {
    std::vector<IpAddress> found;
    ifaddrs* first = nullptr;
    // A failure looks like a device without addresses, whereas `Resolve` throws.
    if (getifaddrs(&first) != 0) return found;
    const ScopeExit release([first] { freeifaddrs(first); });
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (const auto address = From(entry->ifa_addr)) found.push_back(*address);
    }
    return found;
}

bool IpAddress::IsLoopback() const {
    return m_IsV6 ? std::ranges::equal(m_Bytes, in6addr_loopback.s6_addr) : m_Bytes[0] == IN_LOOPBACKNET;
}

IpAddress IpAddress::MapToV6() const {
    if (m_IsV6) return *this;
    IpAddress mapped;
    mapped.m_Bytes = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, m_Bytes[0], m_Bytes[1], m_Bytes[2], m_Bytes[3]};
    mapped.m_IsV6 = true;
    return mapped;
}

std::string IpAddress::ToString() const {
    sockaddr_storage address;
    const socklen_t length = ToSocketAddress(0, address);
    // Zeroed, so a failed conversion gives an empty text.
    std::array<char, NI_MAXHOST> text{};
    getnameinfo(reinterpret_cast<sockaddr*>(&address), length, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return text.data();
}

uint32_t IpAddress::ToSocketAddress(uint16_t port, sockaddr_storage& out) const {
    if (m_IsV6) {
        sockaddr_in6 v6{.sin6_family = AF_INET6, .sin6_port = htons(port), .sin6_scope_id = m_Scope};
        std::memcpy(&v6.sin6_addr, m_Bytes.data(), sizeof(in6_addr));
        std::memcpy(&out, &v6, sizeof v6);
        return sizeof v6;
    }
    sockaddr_in v4{.sin_family = AF_INET, .sin_port = htons(port)};
    std::memcpy(&v4.sin_addr, m_Bytes.data(), sizeof(in_addr));
    std::memcpy(&out, &v4, sizeof v4);
    return sizeof v4;
}

}  // namespace kiln
