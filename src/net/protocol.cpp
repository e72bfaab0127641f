/*
 * Turns buffered bytes into messages: `ParserAllProtocol` takes out one frame after another, and
 * `CreateProtocol` builds a `GameDataProtocol` from each.
 */
#include "net/protocol.h"

#include "net/game_data_protocol.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"

namespace zib::Corvane::Engine::Network {

using namespace kiln;

bool Protocol::ParserAllProtocol(CBuffer& buffer, ProtocolList& protos) {
    try {
        PooledBuffer frame;
        for (size_t size = 0; buffer.TryGet(frame, size); size = 0) {
            protos.push_back(CreateProtocol(*frame));
            // Skipped only after the message has been built, so a frame that throws stays at the
            // front of the buffer.
            buffer.Skip(size);
        }
    } catch (const FormatError& failure) {
        Log::Error("create protocol failed!");
        Log::Exception(FormatError("create protocol failed: {0}", failure));
        return false;
    }
    buffer.BackFill();
    return true;
}

Ref<Protocol> Protocol::CreateGameProtocol(const CBuffer& buffer, size_t start) {
    Ref<Protocol> message = Make<GameDataProtocol>();
    // `start` is passed by value, so the caller's offset does not move. A false result drops the
    // half-filled message.
    if (!message->Deserialize(buffer, start)) return nullptr;
    return message;
}

void Protocol::Describe(Class<Protocol>& type) {
    type.Summary("The base of the messages that pass between the server and the scripts. One thread at a time.")
        .Method("IsGameProtocol", &Protocol::IsGameProtocol)
        .Doc("Whether it is a game message, a `GameDataProtocol`.")
        .Method("GetDataSize", &Protocol::GetDataSize)
        .Doc("The payload's size in bytes.");
}
KILN_CLASS(Protocol);

}  // namespace zib::Corvane::Engine::Network
