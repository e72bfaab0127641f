#pragma once

#include <cstdint>
#include <vector>

#include "net/c_buffer.h"
#include "platform/base/object.h"
#include "platform/reflect/fwd.h"

namespace zib::Corvane::Engine::Network {

class Protocol;
using ProtocolList = std::vector<kiln::Ref<Protocol>>;

/// The base of the messages that pass between the server and the scripts. One thread at a time.
class Protocol : public kiln::Object {
public:
    static void Describe(kiln::Class<Protocol>& type);

    /// Takes every complete frame out of `buffer` and appends its message to `protos`. At a frame that can never be a
    /// message it logs, and returns false; the messages before that frame are in `protos` all the same.
    static bool ParserAllProtocol(CBuffer& buffer, ProtocolList& protos);
    /// Null when the buffer holds no whole message at that place.
    static kiln::Ref<Protocol> CreateGameProtocol(const CBuffer& buffer, size_t start);
    static kiln::Ref<Protocol> CreateProtocol(const CBuffer& buffer) { return CreateGameProtocol(buffer, 0); }

    bool Serialize(CBuffer& buffer) { return OnSerialize(buffer); }
    bool Deserialize(const CBuffer& buffer, size_t start) { return OnDeserialize(buffer, start); }

    virtual bool IsGameProtocol() const { return false; }
    /// Of the payload.
    virtual size_t GetDataSize() const { return 0; }

protected:
    virtual bool OnSerialize(CBuffer& /*buffer*/) { return true; }
    virtual bool OnDeserialize(const CBuffer& /*buffer*/, size_t& /*start*/) { return true; }
};

}  // namespace zib::Corvane::Engine::Network
