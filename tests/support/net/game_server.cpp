/*
 * Plays the server's end of a game connection with calls that block the test's thread.
 * `GameServer` listens on a port the system picks, and `Accept` hands each client to a
 * `ServerConnection`, which owns its descriptor. `Write`, `Read` and `Accept` go through `Await`,
 * which turns a silent client into an exception instead of a hang. `WireFrame` only builds bytes;
 * sending them is left to `Write`.
 */
#include "support/net/game_server.h"

#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/base/error.h"

namespace zib::test {
namespace {

// Limits each single wait, so a `Read` whose bytes trickle in may last longer in all.
constexpr int kPatienceMilliseconds = 60'000;

// An error or a hang-up also makes `poll` return 1, and the `send` or `recv` that follows then
// reports it.
void Await(int descriptor, short event) {
    pollfd watch{descriptor, event};
    if (TEMP_FAILURE_RETRY(poll(&watch, 1, kPatienceMilliseconds)) != 1) throw kiln::IoError("the client is silent");
}

/// Negative on failure.
int Listen(const std::string& address) {
    // The address must be numeric, so no name is looked up, and its form decides the family: "::1"
    // gives an IPv6 socket. Port "0" lets the system choose a free one.
    const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), "0", &hints, &found) != 0) return -1;
    const int listener = socket(found->ai_family, SOCK_STREAM, 0);
    const bool isListening = bind(listener, found->ai_addr, found->ai_addrlen) == 0 && listen(listener, SOMAXCONN) == 0;
    freeaddrinfo(found);
    if (!isListening) close(listener);
    return isListening ? listener : -1;
}

sockaddr_in6 AddressOf(int descriptor) {
    sockaddr_in6 address{};
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return address;
}

}  // namespace

// The header is three big-endian words, 12 bytes, and is not enciphered. Each payload byte is
// XORed with the low byte of `key` plus the sum of all plain bytes before it. With key 0, "AB"
// (65, 66) becomes 65 ^ 0 = 65 and 66 ^ 65 = 3.
std::string WireFrame(int32_t id, int32_t sequence, std::string_view plainPayload, uint8_t key) {
    const uint32_t header[] = {htonl(plainPayload.size()), htonl(id), htonl(sequence)};
    std::string frame(reinterpret_cast<const char*>(header), sizeof header);
    unsigned sum = key;
    for (const unsigned char plain : plainPayload) {
        frame += static_cast<char>(plain ^ (sum % 256));
        sum += plain;
    }
    return frame;
}

bool ServerConnection::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        Await(m_Descriptor, POLLOUT);
        // `MSG_DONTWAIT` takes what fits instead of blocking beyond the limit of `Await`, and
        // `MSG_NOSIGNAL` turns a lost client into an error instead of a fatal SIGPIPE. After
        // EAGAIN nothing is removed and the loop waits again.
        const ssize_t count = send(m_Descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && errno != EAGAIN) return false;
        bytes.remove_prefix(std::max<ssize_t>(count, 0));
    }
    return true;
}

std::string ServerConnection::Read(size_t count) const {
    std::string bytes(count, '\0');
    for (size_t got = 0; got < count;) {
        Await(m_Descriptor, POLLIN);
        const ssize_t more = recv(m_Descriptor, bytes.data() + got, count - got, 0);
        if (more <= 0) return bytes.substr(0, got);
        got += more;
    }
    return bytes;
}

void ServerConnection::AwaitDelivery() const {
    for (int waited = 0, unacknowledged = 0; waited < kPatienceMilliseconds; ++waited) {
        // Counts the bytes that the client's system has not acknowledged; zero does not mean that
        // the client has read them.
        if (ioctl(m_Descriptor, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    throw kiln::IoError("the client does not read");
}

void ServerConnection::Close() {
    // The descriptor becomes -1, so the destructor cannot close a number that has since been given
    // to something else.
    if (m_Descriptor >= 0) close(std::exchange(m_Descriptor, -1));
}

void ServerConnection::Reset() {
    // Lingering for zero seconds makes `close` drop unsent data and send a reset instead of an
    // orderly end.
    const linger atOnce{.l_onoff = 1, .l_linger = 0};
    setsockopt(m_Descriptor, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
    Close();
}

GameServer::GameServer(const std::string& address) : m_Listener(Listen(address)) {
    if (m_Listener < 0) throw kiln::IoError("cannot listen on {0}", address);
    // Both families keep the port in the same place.
    m_Port = ntohs(AddressOf(m_Listener).sin6_port);
}

GameServer::~GameServer() {
    close(m_Listener);
    if (m_Jammer >= 0) close(m_Jammer);
}

bool GameServer::HasV6Loopback() {
    const int listener = Listen("::1");
    return listener >= 0 && close(listener) == 0;
}

ServerConnection GameServer::Accept() const {
    Await(m_Listener, POLLIN);
    const int descriptor = accept(m_Listener, nullptr, nullptr);
    // Without this, small writes could be held back and merged while earlier data is
    // unacknowledged.
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return ServerConnection(descriptor);
}

void GameServer::Jam() {
    // Listening again shrinks the backlog to its minimum, which the jammer's connection then
    // fills, as nobody accepts it.
    listen(m_Listener, 0);
    const sockaddr_in6 address = AddressOf(m_Listener);
    m_Jammer = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(m_Jammer, reinterpret_cast<const sockaddr*>(&address), sizeof(sockaddr_in)) != 0) {
        throw kiln::IoError("cannot fill the backlog");
    }
    // Returns only once that connection is in the queue, so a client that connects afterwards
    // finds it full.
    Await(m_Listener, POLLIN);
}

}  // namespace zib::test
