/*
 * Opens TCP connections and runs them from two sides: a socket thread takes the multiplexer's
 * turns, while the main thread calls `Update` to run the handlers. `Init` has to come before a
 * connect, and again after `Destory`. Both kinds of connect go through `OpenLayer`, one on the
 * caller's thread, the other on a new thread that posts its result to the main thread. The
 * multiplexer is shared by `shared_ptr`, so a connect under way keeps it alive.
 */
#include "net/socket_mgr.h"

#include "core/tasks/main_thread_task.h"
#include "net/io_select.h"
#include "platform/base/log.h"
#include "platform/base/pending_work.h"
#include "platform/base/thread.h"

namespace zib::Corvane::Engine::Network {
namespace {

using namespace kiln;

/// Any thread. The layer comes with its dispatch held.
Ref<TCPLayer> OpenLayer(IOMultiplex& multiplex, const std::string& ip, uint16_t port, SocketType st,
                        const std::stop_token& stop = {}) {
    if (st == SocketType::UDP) throw Error("Not Imp UDP");
    if (st != SocketType::TCP) return nullptr;
    const auto layer = Make<TCPLayer>();
    if (!layer->Connect(ip, port, stop)) return nullptr;
    // Held before it is added, because from then on a dispatch may reach the layer, and messages
    // delivered while no handler is set are dropped.
    layer->HoldDispatch(true);
    multiplex.AddLayer(layer);
    return layer;
}

}  // namespace

bool SocketMgr::Init() {
    CreateIOMultiplex(IOMultiplexType::SELECT);
    return true;
}

void SocketMgr::CreateIOMultiplex(IOMultiplexType type) {
    if (type == IOMultiplexType::POLL) throw Error("Not Imp POLL");
    if (type == IOMultiplexType::SELECT) {
        Destory();
        m_Multiplex = std::make_shared<IOSelect>();
    }
    // The new thread starts its turns at once, so the multiplexer must be in place by now.
    m_Thread.emplace(StartedMultiplex());
}

const std::shared_ptr<IOMultiplex>& SocketMgr::StartedMultiplex() const {
    if (!m_Multiplex) throw NullReferenceError("the socket manager is not running");
    return m_Multiplex;
}

void SocketMgr::Update() {
    // A copy, because a handler may destroy the manager.
    if (const auto multiplex = m_Multiplex) multiplex->DispatchLayer();
}

void SocketMgr::Destory() {
    // All are asked to stop before the first is joined, so their waits end side by side: three
    // that wait for an answer need about one 10 ms slice, not three.
    for (ConnectThread& connecting : m_ConnectThreads) connecting.thread.request_stop();
    // Clearing the list joins the threads. This comes before the multiplexer is destroyed, since a
    // thread still connecting could add a layer afterwards that would never be closed.
    m_ConnectThreads.clear();
    if (m_Thread) m_Thread->WaitStop();
    if (const auto multiplex = std::exchange(m_Multiplex, nullptr)) multiplex->Destory();
}

Ref<Layer> SocketMgr::Connect(const std::string& ip, uint16_t port, SocketType st) {
    const Ref<TCPLayer> layer = OpenLayer(*StartedMultiplex(), ip, port, st);
    if (layer) layer->HoldDispatch(false);
    return layer;
}

void SocketMgr::AsyncConnect(const std::string& ip, uint16_t port, const ConnectCallback& onConnected, SocketType st) {
    // The multiplexer is fetched on the caller's thread, so a manager that is not running throws
    // to the caller and not inside the new thread.
    const auto connect = [=, multiplex = StartedMultiplex()](const std::stop_token& stop) {
        const Ref<TCPLayer> layer = OpenLayer(*multiplex, ip, port, st, stop);
        if (stop.stop_requested()) return;
        // The hold ends after the callback, so handlers set there get the first messages and even
        // an early disconnect notice. `Guarded` keeps an exception in the callback from skipping
        // the release.
        MainThreadTask::RunOnMainThread([layer, onConnected] {
            if (onConnected) Guarded([&] { onConnected(layer); });
            if (layer) layer->HoldDispatch(false);
        });
    };
    // Removing an element joins its thread. That is brief here, as `hasEnded` is the last thing
    // the thread sets; joining one still at work would block the main thread.
    m_ConnectThreads.remove_if([](const ConnectThread& connecting) { return connecting.hasEnded.load(); });
    // The thread holds a reference to this element's `hasEnded`, which stays good because a list
    // does not move its elements.
    ConnectThread& connecting = m_ConnectThreads.emplace_back();
    auto pending = std::make_shared<PendingWork>(Format("the connect to {0}:{1}", ip, port));
    connecting.thread = std::jthread([connect, pending, &hasEnded = connecting.hasEnded](const std::stop_token& stop) {
        SetThreadName("connect");
        Guarded([&] { connect(stop); });
        pending->Finish();
        hasEnded = true;
    });
}

Table SocketMgr::ConvListProto2LuaTable(const ProtocolList& protos) const {
    return Table::NewList(std::vector<Value>(protos.begin(), protos.end()));
}

// The default for `st` is given again for the scripts, since a member pointer carries no C++
// default arguments. Keep it the same as in the declaration.
void SocketMgr::Describe(Class<SocketMgr>& type) {
    type.Summary("The TCP client, as the entry object and the scripts use it. Main thread only.")
        .StaticProperty("Inst", [] { return kiln::Ref<SocketMgr>(Inst()); })
        .Doc("The one socket manager.")
        .Method("Init", &SocketMgr::Init)
        .Doc("Starts the socket thread.")
        .Method("CreateIOMultiplex", &SocketMgr::CreateIOMultiplex)
        .Doc("A new multiplexer ends the connections of the one before.", {"type"})
        .Method("Update", &SocketMgr::Update)
        .Doc("Once a frame: runs the layers' handlers.")
        .Method("Destory", &SocketMgr::Destory)
        .Doc("Joins the threads and closes every connection. Nobody is told, not even who still waits for a connect.")
        .Method("Connect", &SocketMgr::Connect, {SocketType::TCP})
        .Doc("Blocks. Nil on failure. Throws for UDP.", {"ip", "port", "st"})
        .Method("AsyncConnect", &SocketMgr::AsyncConnect, {SocketType::TCP})
        .Doc(
            "Connects on a thread of its own. `onConnected` gets the layer or nil on the main thread, before the "
            "layer dispatches anything. For UDP an error is logged and there is no call.",
            {"ip", "port", "onConnected", "st"})
        .Method("SendProtocol", &SocketMgr::SendProtocol)
        .Doc("Sends a protocol message on a layer.", {"proto", "layer"})
        .Method("ConvListProto2LuaTable", &SocketMgr::ConvListProto2LuaTable)
        .Doc("Turns a list of protocol messages into a table of their fields.", {"protos"})
        // Scripts may ask, but nothing ever starts a ping.
        .Method("StopAllPings", [](SocketMgr&) {})
        .Doc("Stops the heartbeats of every layer.");
}
KILN_CLASS(SocketMgr);
KILN_ENUM(SocketType, TCP, UDP);
KILN_ENUM_SUMMARY(SocketType, "TCP or UDP.", "TCP: A stream connection; the only kind built.",
                  "UDP: Not built: `Connect` raises an error, and `AsyncConnect` logs one and never answers.");

}  // namespace zib::Corvane::Engine::Network
