/*
 * Carries messages both ways over one stream socket. Going out, `Send` queues a frame, `Update`
 * moves it into `sendBuffer` and `OnSend` writes it. Coming in, `OnRecv` reads and parses into
 * `recvProtocolList`, which `OnDispatch` hands to the handler. `m_SendLock` guards the outgoing
 * queue and buffer, `m_ReceiveLock` the received messages and the handlers, and `m_SocketLock` the
 * socket. A fault only sets a flag, which the next dispatch turns into the disconnect notice.
 */
#include "net/tcp_layer.h"

#include <algorithm>

#include "core/log/debugger.h"
#include "core/singleton.h"
#include "net/c_buffer_mgr.h"
#include "net/dial_plan.h"
#include "net/game_data_protocol.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/reflect/view.h"

namespace zib::Corvane::Engine::Network {
namespace {

using namespace kiln;

/// How often a connect looks whether it is still wanted.
constexpr std::chrono::milliseconds kConnectSlice(10);

void LogOversize(const Protocol& proto) {
    const auto* const game = dynamic_cast<const GameDataProtocol*>(&proto);
    Debugger::LogErrorFormat("[TCPLayer]Send rpc fail by oversize, size={0}{1}", proto.GetDataSize(),
                             game ? Format(", msgId={0}", game->MsgID) : "");
}

template <class T>
T CopyUnder(std::mutex& mutex, const T& guarded) {
    const std::scoped_lock lock(mutex);
    return guarded;
}

/// A script's handler borrows the list for the call, where a copy would wait for the collector, which cannot see how
/// much it holds; a flood of messages would then grow without bound.
void Hand(const Layer::ProtocolHandler& handler, ProtocolList& protos) {
    using ScriptHandler = Crossing<Layer::ProtocolHandler>::ScriptTarget;
    const ScriptHandler* const script = handler.Target<ScriptHandler>();
    if (!script) return handler(protos);
    const auto lent = std::make_shared<ProtocolList*>(&protos);
    // Runs even if the call throws. A script that has kept the view then gets the error below, not
    // a pointer to a list that is gone.
    const ScopeExit giveBack([&] { *lent = nullptr; });
    script->function.Call(MakeView(shapeOf<ProtocolList>, [lent]() -> void* {
        if (!*lent) throw NullReferenceError("a list of messages is good only while its handler runs");
        return *lent;
    }));
}

}  // namespace

void TCPLayer::SetCipher(uint8_t cipher) {
    Cipher = cipher;
    Debugger::LogWarning("[TCPLayer]SetCipher");
}

bool TCPLayer::Connect(const std::string& address, uint16_t port, const std::stop_token& stop) {
    // Cleared before the stop callback is made: if a stop was already requested, that callback
    // runs inside its constructor, and a later reset would lose it.
    m_IsConnectAbandoned = false;
    const std::stop_callback onStop(stop, [this] { ForceExitConnect(); });
    // No lock is held while dialling, which may take the whole waiting time.
    std::unique_ptr<StreamSocket> socket = Dial(address, port);

    const std::scoped_lock lock(m_SocketLock, m_SendLock);
    sc = std::move(socket);
    // Half a frame of an earlier stream would garble this one.
    recvBuffer.CleanUp();
    sendBuffer.CleanUp();
    const std::scoped_lock received(m_ReceiveLock);
    m_HasHeard = false;
    m_FirstAnswer.reset();
    return isValid = isConnect = sc != nullptr;
}

std::unique_ptr<StreamSocket> TCPLayer::Dial(const std::string& address, uint16_t port) const {
    try {
        const bool isV6 = NeedsV6Socket(address, IpAddress::OfInterfaces());
        auto socket = std::make_unique<StreamSocket>(isV6);
        Debugger::LogFormat("[TCPLayer]Connect: Create Socket, IsIpV6={0}", isV6);
        const IpAddress target = AddressToDial(address, isV6);
        Debugger::LogFormat("[TCPLayer]Connect Start: RealAddr={0}, AddressFamily={1}", target,
                            isV6 ? "InterNetworkV6" : "InterNetwork");

        socket->BeginConnect(target, port);
        // The clock starts after the connect has begun, so time spent on the address does not
        // count. With `WaitConnectTime` at 3000 the deadline is 3.0 s from now, checked between
        // slices of 10 ms.
        const double deadline = Time::Machine() + WaitConnectTime / 1000.0;
        while (!socket->AwaitConnect(kConnectSlice)) {
            if (m_IsConnectAbandoned) return nullptr;
            if (Time::Machine() < deadline) continue;
            kiln::Log::Notice("Cannot connect to the game server at {0} port {1}: no answer in {2} ms", address, port,
                              WaitConnectTime.load());
            return nullptr;
        }
        return socket;
    } catch (const std::runtime_error& failure) {
        Debugger::LogWarning(failure.what());
        kiln::Log::Notice("Cannot connect to the game server at {0} port {1}: {2}", address, port, failure.what());
        return nullptr;
    }
}

void TCPLayer::Update() {
    const std::scoped_lock lock(m_SendLock);
    // Only whole frames move, in the order they were sent. With room for 100 bytes and frames of
    // 60, 60 and 10, the first goes in and the second stops the loop; the third waits behind it
    // although it would fit.
    while (!pendingSendList.empty() && sendBuffer.CanWrite(pendingSendList.front()->DataLength())) {
        sendBuffer.Write(*pendingSendList.front());
        pendingSendList.pop_front();
    }
}

int TCPLayer::Handle() const {
    const std::scoped_lock lock(m_SocketLock);
    return sc ? sc->Descriptor() : -1;
}

bool TCPLayer::CanSend() const {
    const std::scoped_lock lock(m_SendLock);
    return !IsDisconnect() && sendBuffer.DataLength() > 0;
}

bool TCPLayer::CanRecv() const {
    if (IsDisconnect()) return false;
    const std::scoped_lock lock(m_ReceiveLock);
    // At either limit the socket is no longer read, so its own buffer fills and TCP slows the
    // server down. The test comes before a read, so one read may overshoot. The second limit is
    // for floods of tiny messages.
    return m_UndispatchedBytes < kMaxUndispatched && recvProtocolList.size() < kMaxUndispatchedMessages;
}

void TCPLayer::OnSend() {
    const std::scoped_lock lock(m_SocketLock);
    // `CanSend` is asked again under the socket lock, because the connection may have been closed
    // since the wait and `sc` may be null.
    if (!CanSend() || WriteOnce()) return;
    // The peer's last words may still lie in the socket.
    while (ReadOnce() == Reading::Progress) continue;
    OnError();
}

bool TCPLayer::WriteOnce() {
    const std::scoped_lock lock(m_SendLock);
    // The socket may take only a part: of 1000 bytes it accepts 300, and 700 stay for a later
    // turn. A count of 0 is no failure; only an empty result is.
    const std::optional<size_t> count = sc->Send(sendBuffer.Unread());
    sendBuffer.Skip(count.value_or(0));
    sendBuffer.BackFill();
    return count.has_value();
}

void TCPLayer::OnRecv() {
    const std::scoped_lock lock(m_SocketLock);
    if (!IsDisconnect() && ReadOnce() == Reading::Over) OnError();
}

TCPLayer::Reading TCPLayer::ReadOnce() {
    // What waits in the buffer is part of one frame, and the parser refuses a frame that would not fit. So there is
    // always room for one more byte, which is also what it takes to notice the end of the stream.
    const size_t room = CBuffer::MAX_BUFFER_SIZE - recvBuffer.DataLength();
    // With room for 500 bytes, 800 available gives 500 and 0 available gives 1. Asking for 0 would
    // make a quiet socket look like an ended stream.
    const size_t wanted = std::clamp<size_t>(sc->Available(), 1, room);
    recvBuffer.CanWrite(wanted);
    const auto count = sc->Receive(recvBuffer.Data().subspan(recvBuffer.writeIndex(), wanted));
    if (!count) return Reading::Over;
    if (*count == 0) return Reading::NothingThere;

    recvBuffer.moveWriteIndex(*count);
    const size_t unparsed = recvBuffer.DataLength();
    ProtocolList protos;
    const bool isSound = Protocol::ParserAllProtocol(recvBuffer, protos);

    const std::scoped_lock lock(m_ReceiveLock);
    std::ranges::move(protos, std::back_inserter(recvProtocolList));
    // Counts only the bytes that became messages. If 120 were buffered and 20 remain as the start
    // of a frame, 100 are added; the 20 count once their frame is complete.
    m_UndispatchedBytes += unparsed - recvBuffer.DataLength();
    if (!recvProtocolList.empty()) StopAwaitingAnswer();
    return isSound ? Reading::Progress : Reading::Over;
}

// The caller must hold `m_ReceiveLock`. Once `m_HasHeard` is set, `Send` starts no new wait until
// the next `Connect`.
void TCPLayer::StopAwaitingAnswer() {
    m_HasHeard = true;
    m_FirstAnswer.reset();
}

void TCPLayer::OnError() {
    Debugger::LogWarning("[network] have error!");
    // `OnRecv` and `OnSend` get here after the last messages have been listed, which lets
    // `OnDispatch` deliver them before the notice. The socket itself stays open.
    needClose = true;
    const std::scoped_lock lock(m_ReceiveLock);
    StopAwaitingAnswer();
}

bool TCPLayer::Send(Protocol& proto) {
    if (IsDisconnect()) {
        Debugger::LogWarning("network disconnect!");
        return false;
    }
    if (proto.GetDataSize() > MSG_MAX_SIZE) {
        LogOversize(proto);
        return false;
    }
    PooledBuffer frame = CBufferMgr::Inst().CreateBuffer();
    if (!proto.Serialize(*frame)) return false;

    {
        const std::scoped_lock lock(m_SendLock);
        const size_t size = frame->DataLength();
        // An exact fit does not count: a frame of 100 bytes with 100 writeable asks for a resize.
        // With 300 bytes already in the buffer, that asks for 300 + 100 + 2 = 402.
        const bool fits = static_cast<int64_t>(size) < sendBuffer.writeableBytes();
        if (!fits && !sendBuffer.optimizeAndResize(sendBuffer.DataLength() + size + 2)) {
            Debugger::LogError("buffer resize fail!");
            return false;
        }
        pendingSendList.push_back(std::move(frame));
    }
    const std::scoped_lock lock(m_ReceiveLock);
    // The wait begins with the first message sent, and only while nothing has been heard on this
    // connection.
    if (!m_HasHeard && !m_FirstAnswer) m_FirstAnswer.emplace("the game server's first answer");
    return true;
}

void TCPLayer::SetProtocolHandler(ProtocolHandler handler) {
    const std::scoped_lock lock(m_ReceiveLock);
    // After the swap the old handler lives in the parameter, which is destroyed after the lock is
    // released, so its clean-up does not run under `m_ReceiveLock`.
    std::swap(onProto, handler);
}

void TCPLayer::SetNotifyHandler(NotifyHandler handler) {
    const std::scoped_lock lock(m_ReceiveLock);
    std::swap(onNotify, handler);
}

void TCPLayer::OnDispatch() {
    // `m_IsDispatching` turns away a handler that comes back in here, which would otherwise
    // deliver newer messages in the middle of the current list.
    if (!isValid || m_IsDispatchHeld || m_IsDispatching) return;
    const ScopedValue dispatching(m_IsDispatching, true);
    DeliverReceived();
    if (!IsDisconnect()) return;

    // The socket thread lists its last messages before it flags the fault, perhaps while the handler above was running.
    DeliverReceived();
    if (const auto notify = CopyUnder(m_ReceiveLock, onNotify)) {
        Guarded([&] { notify(LayerNotify::LAYER_DISCONNECT); });
    }
    isValid = false;
}

void TCPLayer::DeliverReceived() {
    std::unique_lock lock(m_ReceiveLock);
    // Takes the whole list, so messages are dropped if no handler is set. Clearing the byte count
    // lets `CanRecv` ask for more while the handler runs.
    ProtocolList protos = std::exchange(recvProtocolList, {});
    const ProtocolHandler handler = onProto;
    m_UndispatchedBytes = 0;
    lock.unlock();
    if (handler && !protos.empty()) Guarded([&] { Hand(handler, protos); });
}

void TCPLayer::Destory() {
    const std::scoped_lock lock(m_SocketLock);
    isValid = isConnect = false;
    needClose = false;
    // Each setter takes `m_ReceiveLock` itself, so it must not be held yet: a `std::mutex` cannot
    // be locked twice by one thread.
    SetProtocolHandler(nullptr);
    SetNotifyHandler(nullptr);
    const std::scoped_lock received(m_ReceiveLock);
    StopAwaitingAnswer();
    sc.reset();
}

void TCPLayer::Describe(Class<TCPLayer>& type) {
    // `Connect` is wrapped in a lambda that leaves out the stop token; scripts use
    // `ForceExitConnect` instead.
    type.Summary(
            "A TCP connection that carries frames. Scripts can call all of it, so every operation is safe beside the "
            "socket thread's. The socket lock is taken before the other two, and no lock is held while a handler runs.")
        .Constructor<>()
        .Doc("Makes a connection that is not yet connected.")
        .Constant("MSG_MAX_SIZE", MSG_MAX_SIZE)
        .Doc("The largest payload that `Send` takes, in bytes.")
        .StaticField("Cipher", &Cipher)
        .Doc("The payload cipher's key byte, for every connection. Main thread only.")
        .StaticProperty(
            "WaitConnectTime", [] { return WaitConnectTime.load(); }, [](int32_t time) { WaitConnectTime = time; })
        .Doc("How long `Connect` waits for the server, in milliseconds.")
        .Method("Connect",
                [](TCPLayer& self, const std::string& address, uint16_t port) { return self.Connect(address, port); })
        .Doc(
            "Connects to the server at that address and port, blocking for the name lookup and up to "
            "`WaitConnectTime`; true on success.",
            {"address", "port"})
        .Method("ForceExitConnect", &TCPLayer::ForceExitConnect)
        .Doc("Ends the wait of a `Connect` on another thread.");
    DescribeBothWays<&SetCipher>(type, "SetCipher", {"cipher"},
                                 "Sets the payload cipher's key byte, for every connection.");
}
KILN_CLASS(TCPLayer, Layer);

}  // namespace zib::Corvane::Engine::Network
