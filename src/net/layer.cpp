#include "net/layer.h"

#include "platform/reflect/class.h"

namespace zib::Corvane::Engine::Network {

void Layer::Describe(kiln::Class<Layer>& type) {
    type.Method("IsDisconnect", &Layer::IsDisconnect)
        .Method("Valid", &Layer::Valid)
        .Method("Update", &Layer::Update)
        .Method("Handle", &Layer::Handle)
        .Method("CanSend", &Layer::CanSend)
        .Method("CanRecv", &Layer::CanRecv)
        .Method("OnSend", &Layer::OnSend)
        .Method("OnRecv", &Layer::OnRecv)
        .Method("OnError", &Layer::OnError)
        .Method("Send", &Layer::Send)
        .Method("Close", &Layer::Close)
        .Method("SetProtocolHandler", &Layer::SetProtocolHandler)
        .Method("SetNotifyHandler", &Layer::SetNotifyHandler)
        .Method("OnDispatch", &Layer::OnDispatch)
        .Method("Destory", &Layer::Destory);
}
KILN_CLASS(Layer);
KILN_ENUM(LayerNotify, LAYER_NONotify, LAYER_DISCONNECT, LAYER_CONNECT);

}  // namespace zib::Corvane::Engine::Network
