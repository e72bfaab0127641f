/*
 * Settles the socket's family first and then an address that fits it, falling back from the native
 * lookup to the name service.
 */
#include "net/dial_plan.h"

#include <algorithm>

#include "core/device/native_utility.h"
#include "core/log/debugger.h"

namespace zib::Corvane::Engine::Network {

using kiln::IpAddress;

bool NeedsV6Socket(const std::string& address, std::span<const IpAddress> interfaces) {
    for (const IpAddress& own : interfaces) {
        // One public IPv6 interface decides, and the address is then not looked at.
        if (!own.IsV6() || NativeUtility::IsInternal(own)) continue;
        Debugger::LogFormat("[TCPLayer]Connect: Find IPV6Interface={0}", own);
        return true;
    }
    // A host name does not parse as a literal, so it gives false here.
    const auto literal = IpAddress::Parse(address);
    return literal && literal->IsV6();
}

IpAddress AddressToDial(const std::string& address, bool isV6) {
    auto chosen = IpAddress::Parse(NativeUtility::ConvertAddr2IP(address, isV6));
    // That finds nothing for a name without IPv6, and takes a name's first address whatever its family.
    if (!chosen || chosen->IsV6() != isV6) chosen = PickForFamily(IpAddress::Resolve(address), isV6);
    if (!chosen) throw kiln::IoError("{0} has no address of the socket's family", address);
    return *chosen;
}

std::optional<IpAddress> PickForFamily(std::span<const IpAddress> candidates, bool isV6) {
    const auto found = std::ranges::find(candidates, isV6, &IpAddress::IsV6);
    if (found != candidates.end()) return *found;
    // There is no way back from IPv6 to IPv4: an IPv4 socket with only IPv6 candidates gets
    // nothing, and `AddressToDial` throws.
    if (isV6 && !candidates.empty()) return candidates.front().MapToV6();
    return std::nullopt;
}

}  // namespace zib::Corvane::Engine::Network
