/*
 * Wraps the system's socket calls so that failures while connecting are thrown, and those while
 * sending or receiving come back as an empty result. A connect is begun once and then awaited in
 * slices, as often as the caller likes.
 */
#include "net/stream_socket.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zib::Corvane::Engine::Network {
namespace {

[[noreturn]] void Fail(int error) {
    throw std::system_error(error, std::generic_category());
}

// A count of 0 means that the peer has ended the stream, so never ask for 0 bytes: that would look
// the same.
std::optional<size_t> Transferred(ssize_t count) {
    if (count > 0) return count;
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return 0;
    return std::nullopt;
}

}  // namespace

StreamSocket::StreamSocket(bool isV6)
    : m_Descriptor(socket(isV6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (m_Descriptor < 0) Fail(errno);
    const int off = 0;
    if (isV6) setsockopt(m_Descriptor, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
}

StreamSocket::~StreamSocket() {
    close(m_Descriptor);
}

void StreamSocket::BeginConnect(const kiln::IpAddress& address, uint16_t port) {
    sockaddr_storage target;
    const socklen_t length = address.ToSocketAddress(port, target);
    // A non-blocking connect normally reports `EINPROGRESS`; `AwaitConnect` learns the outcome.
    if (connect(m_Descriptor, reinterpret_cast<sockaddr*>(&target), length) != 0 && errno != EINPROGRESS) Fail(errno);
}

bool StreamSocket::AwaitConnect(std::chrono::milliseconds patience) {
    pollfd watch{.fd = m_Descriptor, .events = POLLOUT};
    if (poll(&watch, 1, static_cast<int>(patience.count())) <= 0) return false;
    // A refused connect makes the socket ready as well, so only `SO_ERROR` tells success from
    // failure.
    int error = 0;
    socklen_t length = sizeof error;
    if (getsockopt(m_Descriptor, SOL_SOCKET, SO_ERROR, &error, &length) != 0) Fail(errno);
    if (error != 0) Fail(error);
    return true;
}

size_t StreamSocket::Available() const {
    int count = 0;
    return ioctl(m_Descriptor, FIONREAD, &count) == 0 ? count : 0;
}

std::optional<size_t> StreamSocket::Receive(std::span<char> into) {
    return Transferred(recv(m_Descriptor, into.data(), into.size(), 0));
}

std::optional<size_t> StreamSocket::Send(std::string_view bytes) {
    return Transferred(send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
}

}  // namespace zib::Corvane::Engine::Network
