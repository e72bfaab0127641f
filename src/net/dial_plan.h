#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/web/ip_address.h"

// Which kind of socket to connect with, and to which address. Any thread.

namespace zib::Corvane::Engine::Network {

/// IPv6 on a device that has a public IPv6 address, or for an IPv6 literal, which nothing else could reach.
bool NeedsV6Socket(const std::string& address, std::span<const kiln::IpAddress> interfaces);

/// The address, of the socket's family, for a literal or a name. Blocks while the name service answers. Throws
/// `IoError` when there is none.
kiln::IpAddress AddressToDial(const std::string& address, bool isV6);
/// The first of the socket's family. Failing that, an IPv6 socket takes the first in its mapped form.
std::optional<kiln::IpAddress> PickForFamily(std::span<const kiln::IpAddress> candidates, bool isV6);

}  // namespace zib::Corvane::Engine::Network
