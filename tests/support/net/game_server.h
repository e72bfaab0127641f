#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The server's end of a game connection, on plain blocking sockets. It shares no code with the client. Every wait
// throws after a minute.

namespace zib::test {

/// A frame as the server writes it.
std::string WireFrame(int32_t id, int32_t sequence, std::string_view plainPayload, uint8_t key = 0);

class ServerConnection {
public:
    explicit ServerConnection(int descriptor) : m_Descriptor(descriptor) {}
    ServerConnection(const ServerConnection&) = delete;
    ~ServerConnection() { Close(); }

    /// False once the client has gone.
    bool Write(std::string_view bytes) const;
    /// Fewer bytes only when the client has gone.
    std::string Read(size_t count) const;
    /// Returns once the client's system has everything that was written.
    void AwaitDelivery() const;

    void Close();
    /// Closes with a reset.
    void Reset();

private:
    int m_Descriptor;
};

/// Listens on a free port of a loopback address.
class GameServer {
public:
    explicit GameServer(const std::string& address = "127.0.0.1");
    GameServer(const GameServer&) = delete;
    ~GameServer();

    static bool HasV6Loopback();

    uint16_t Port() const { return m_Port; }
    ServerConnection Accept() const;
    /// Fills the backlog, so that connects hang. IPv4 only.
    void Jam();

private:
    int m_Listener = -1;
    int m_Jammer = -1;
    uint16_t m_Port = 0;
};

}  // namespace zib::test
