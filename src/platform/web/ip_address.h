#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/value.h"

struct sockaddr;
struct sockaddr_storage;

namespace kiln {

/// An IPv4 or IPv6 address. Scripts see its text. Any thread.
class IpAddress {
public:
    /// Nothing for a text that is no address literal.
    static std::optional<IpAddress> Parse(const std::string& text);
    /// Blocks while the name service answers. Throws `IoError`.
    static std::vector<IpAddress> Resolve(const std::string& host);
    /// Those of the device's network interfaces.
    static std::vector<IpAddress> OfInterfaces();

    bool IsV6() const { return m_IsV6; }
    /// In network order; IPv4 uses the first four.
    const std::array<uint8_t, 16>& Bytes() const { return m_Bytes; }
    bool IsLoopback() const;
    /// The form in which an IPv6 socket reaches an IPv4 address. An IPv6 address stays as it is.
    IpAddress MapToV6() const;

    std::string ToString() const;
    /// Returns the length that the socket calls want with it.
    uint32_t ToSocketAddress(uint16_t port, sockaddr_storage& out) const;

private:
    static std::optional<IpAddress> From(const sockaddr* address);
    static int Look(const std::string& host, int flags, std::vector<IpAddress>& found);

    std::array<uint8_t, 16> m_Bytes{};
    uint32_t m_Scope = 0;
    bool m_IsV6 = false;
};

template <>
struct Crossing<IpAddress> {
    static constexpr std::string_view kName = "IP address";
    static Value ToValue(const IpAddress& address) { return address.ToString(); }
    static IpAddress FromValue(const Value& value) { return *IpAddress::Parse(value.ToString()); }
    static Fit Fits(const Value& value) { return IpAddress::Parse(value.ToString()) ? Fit::Good : Fit::None; }
};

}  // namespace kiln
