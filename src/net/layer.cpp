/*
 * Publishes the connection interface and its notice enum to the reflection system; no connection
 * logic runs here. In each turn `IOSelect` calls `Update`, asks `CanRecv` and `CanSend`, waits on
 * `Handle`, and then calls `OnRecv`, `OnSend` or `OnError` as the socket is ready. `OnDispatch` is
 * the main thread's part, and once `Valid` is false the layer is taken off the list and `Destory`
 * called.
 */
#include "net/layer.h"

#include "platform/reflect/class.h"

namespace zib::Corvane::Engine::Network {

// The methods are pure virtual, so no constructor is listed, and a call through one of these
// member pointers reaches the override of the derived class, such as `TCPLayer`. The names are
// plain strings: renaming a method in C++ does not rename it here.
void Layer::Describe(kiln::Class<Layer>& type) {
    type.Summary("One connection to a server, as the multiplexer and the scripts see it.")
        .Method("IsDisconnect", &Layer::IsDisconnect)
        .Doc("It has faulted or been closed, or never connected.")
        .Method("Valid", &Layer::Valid)
        .Doc("It still dispatches: true from the connect until the disconnect notice has been given.")
        .Method("Update", &Layer::Update)
        .Doc("Once a turn, before the wait.")
        .Method("Handle", &Layer::Handle)
        .Doc("The socket's descriptor; negative when there is none.")
        .Method("CanSend", &Layer::CanSend)
        .Doc("Whether it is connected and has bytes waiting to be written.")
        .Method("CanRecv", &Layer::CanRecv)
        .Doc("Whether it is connected and has room for more received messages.")
        .Method("OnSend", &Layer::OnSend)
        .Doc("The socket thread writes what it can; a failure closes the connection.")
        .Method("OnRecv", &Layer::OnRecv)
        .Doc("The socket thread reads what has arrived; the end of the stream closes the connection.")
        .Method("OnError", &Layer::OnError)
        .Doc("Marks the connection as failed, so that it closes and gives its disconnect notice.")
        .Method("Send", &Layer::Send)
        .Doc("True when the message has been queued.", {"proto"})
        .Method("Close", &Layer::Close)
        .Doc("What has not been written yet never will be. The disconnect notice follows.")
        .Method("SetProtocolHandler", &Layer::SetProtocolHandler)
        .Doc("Sets the function that each dispatch hands the received messages, as a list.", {"handler"})
        .Method("SetNotifyHandler", &Layer::SetNotifyHandler)
        .Doc("Sets the function that the disconnect notice reaches, a `LayerNotify`.", {"handler"})
        .Method("OnDispatch", &Layer::OnDispatch)
        .Doc("Hands over what has been received and then, once the connection is over, the one disconnect notice.")
        .Method("Destory", &Layer::Destory)
        .Doc("Closes the socket and drops the handlers, without a notice.");
}
KILN_CLASS(Layer);
// The values start at -1, which makes `LAYER_DISCONNECT` 0. Compare a notice with the enumerator;
// a test for non-zero would miss the one notice that is raised.
KILN_ENUM(LayerNotify, LAYER_NONotify, LAYER_DISCONNECT, LAYER_CONNECT);
KILN_ENUM_SUMMARY(LayerNotify, "What a network layer tells its owner; only `LAYER_DISCONNECT` is ever raised.",
                  "LAYER_NONotify: No notice; never sent.",
                  "LAYER_DISCONNECT: The connection has ended or failed; it comes once, after the messages that "
                  "arrived before it, and the layer is then done.",
                  "LAYER_CONNECT: Never sent: a connection is announced through `AsyncConnect`'s `onConnected`.");

}  // namespace zib::Corvane::Engine::Network
