#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/singleton.h"
#include "net/socket_thread.h"
#include "net/tcp_layer.h"
#include "platform/reflect/value.h"

namespace zib::Corvane::Engine::Network {

enum class SocketType { TCP, UDP };

/// The TCP client, as the entry object and the scripts use it. Main thread only.
class SocketMgr final : public Singleton<SocketMgr> {
public:
    using ConnectCallback = kiln::Callback<void(const kiln::Ref<Layer>& layer)>;

    static void Describe(kiln::Class<SocketMgr>& type);
    static SocketMgr& Inst() { return Instance(); }

    /// Starts the socket thread.
    bool Init();
    /// A new multiplexer ends the connections of the one before.
    void CreateIOMultiplex(IOMultiplexType type);
    /// Once a frame: runs the layers' handlers.
    void Update();
    /// Joins the threads and closes every connection. Nobody is told, not even who still waits for a connect.
    void Destory();

    /// Blocks. Null on failure. Throws for UDP.
    kiln::Ref<Layer> Connect(const std::string& ip, uint16_t port, SocketType st = SocketType::TCP);
    /// Connects on a thread of its own. `onConnected` gets the layer or null on the main thread, before the layer
    /// dispatches anything. For UDP an error is logged and there is no call.
    void AsyncConnect(const std::string& ip, uint16_t port, const ConnectCallback& onConnected,
                      SocketType st = SocketType::TCP);

    bool SendProtocol(Protocol& proto, Layer& layer) const { return layer.Send(proto); }
    kiln::Table ConvListProto2LuaTable(const ProtocolList& protos) const;

private:
    struct ConnectThread {
        std::atomic<bool> hasEnded = false;
        std::jthread thread;
    };

    const std::shared_ptr<IOMultiplex>& StartedMultiplex() const;

    std::shared_ptr<IOMultiplex> m_Multiplex;
    std::optional<SocketThread> m_Thread;
    std::list<ConnectThread> m_ConnectThreads;
};

}  // namespace zib::Corvane::Engine::Network
