#pragma once

#include "net/protocol.h"
#include "platform/base/callback.h"

namespace zib::Corvane::Engine::Network {

/// Only `LAYER_DISCONNECT` is ever raised.
enum class LayerNotify { LAYER_NONotify = -1, LAYER_DISCONNECT, LAYER_CONNECT };

/// One connection to a server, as the multiplexer and the scripts see it.
class Layer : public kiln::Object {
public:
    using ProtocolHandler = kiln::Callback<void(const ProtocolList& protos)>;
    using NotifyHandler = kiln::Callback<void(LayerNotify notice)>;

    static void Describe(kiln::Class<Layer>& type);

    // Any thread.
    /// It has faulted or been closed, or never connected.
    virtual bool IsDisconnect() const = 0;
    /// It still dispatches: true from the connect until the disconnect notice has been given.
    virtual bool Valid() const = 0;

    // The socket thread's side.
    /// Once a turn, before the wait.
    virtual void Update() = 0;
    /// The socket's descriptor; negative when there is none.
    virtual int Handle() const = 0;
    virtual bool CanSend() const = 0;
    virtual bool CanRecv() const = 0;
    virtual void OnSend() = 0;
    virtual void OnRecv() = 0;
    virtual void OnError() = 0;

    // The main thread's side.
    /// True when the message has been queued.
    virtual bool Send(Protocol& proto) = 0;
    /// What has not been written yet never will be. The disconnect notice follows.
    virtual void Close() = 0;
    virtual void SetProtocolHandler(ProtocolHandler handler) = 0;
    virtual void SetNotifyHandler(NotifyHandler handler) = 0;
    /// Hands over what has been received and then, once the connection is over, the one disconnect notice.
    virtual void OnDispatch() = 0;

    /// Closes the socket and drops the handlers, without a notice.
    virtual void Destory() = 0;
};

}  // namespace zib::Corvane::Engine::Network
