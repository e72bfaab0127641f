#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>

#include "platform/web/ip_address.h"

namespace zib::Corvane::Engine::Network {

/// A TCP socket that never blocks and never raises a signal. One of the IPv6 family reaches IPv4 addresses too, in
/// their mapped form.
class StreamSocket {
public:
    /// Throws `std::system_error`, as the two connect steps do.
    explicit StreamSocket(bool isV6);
    StreamSocket(const StreamSocket&) = delete;
    ~StreamSocket();

    int Descriptor() const { return m_Descriptor; }

    void BeginConnect(const kiln::IpAddress& address, uint16_t port);
    /// False when the connect is still under way after that long.
    bool AwaitConnect(std::chrono::milliseconds patience);

    size_t Available() const;
    // These return the count of bytes, which is 0 when the socket is not ready, and nothing once the stream is over.
    std::optional<size_t> Receive(std::span<char> into);
    std::optional<size_t> Send(std::string_view bytes);

private:
    int m_Descriptor;
};

}  // namespace zib::Corvane::Engine::Network
