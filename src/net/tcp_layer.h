#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "net/layer.h"
#include "net/stream_socket.h"
#include "platform/base/pending_work.h"

namespace zib::Corvane::Engine::Network {

/// A TCP connection that carries frames. Scripts can call all of it, so every operation is safe beside the socket
/// thread's. The socket lock is taken before the other two, and no lock is held while a handler runs.
class TCPLayer final : public Layer {
public:
    /// The largest payload that `Send` takes.
    static constexpr uint32_t MSG_MAX_SIZE = 32768;
    /// While this many bytes of messages, or this many messages, wait for a dispatch, as in a paused game, the rest
    /// wait in the socket. A message takes far more memory than an empty frame's bytes, so both are bounded.
    static constexpr size_t kMaxUndispatched = 4 << 20;
    static constexpr size_t kMaxUndispatchedMessages = 8192;

    static void Describe(kiln::Class<TCPLayer>& type);
    static void SetCipher(uint8_t cipher);

    /// Blocks for the name lookup and up to `WaitConnectTime`. A stop request does what `ForceExitConnect` does.
    bool Connect(const std::string& address, uint16_t port, const std::stop_token& stop = {});
    /// Ends the wait of a `Connect` on another thread.
    void ForceExitConnect() { m_IsConnectAbandoned = true; }
    /// While held, the messages and the notice wait, so that a script has time to set its handlers.
    void HoldDispatch(bool isHeld) { m_IsDispatchHeld = isHeld; }

    bool IsDisconnect() const override { return needClose || !isConnect; }
    bool Valid() const override { return isValid; }

    void Update() override;
    int Handle() const override;
    bool CanSend() const override;
    bool CanRecv() const override;
    void OnSend() override;
    void OnRecv() override;
    void OnError() override;

    bool Send(Protocol& proto) override;
    void Close() override { needClose = true; }
    void SetProtocolHandler(ProtocolHandler handler) override;
    void SetNotifyHandler(NotifyHandler handler) override;
    void OnDispatch() override;
    void Destory() override;

    /// In milliseconds.
    static inline std::atomic<int32_t> WaitConnectTime = 7000;
    /// The payload cipher's key byte, for every connection. Main thread only.
    static inline uint8_t Cipher = 0;

private:
    enum class Reading { Progress, NothingThere, Over };

    /// Null when it did not connect.
    std::unique_ptr<StreamSocket> Dial(const std::string& address, uint16_t port) const;
    // These two need the socket lock.
    Reading ReadOnce();
    bool WriteOnce();
    void DeliverReceived();
    /// Under the receive lock.
    void StopAwaitingAnswer();

    std::atomic<bool> needClose = false;
    std::atomic<bool> isConnect = false;
    std::atomic<bool> isValid = false;
    std::atomic<bool> m_IsConnectAbandoned = false;
    std::atomic<bool> m_IsDispatchHeld = false;
    bool m_IsDispatching = false;

    mutable std::mutex m_SocketLock;
    std::unique_ptr<StreamSocket> sc;
    CBuffer recvBuffer;

    mutable std::mutex m_SendLock;
    std::deque<PooledBuffer> pendingSendList;
    CBuffer sendBuffer;

    mutable std::mutex m_ReceiveLock;
    ProtocolList recvProtocolList;
    size_t m_UndispatchedBytes = 0;
    /// From the first message sent until the first one received, as the answer to a login is awaited in a scripted run.
    std::optional<kiln::PendingWork> m_FirstAnswer;
    bool m_HasHeard = false;
    ProtocolHandler onProto;
    NotifyHandler onNotify;
};

}  // namespace zib::Corvane::Engine::Network
