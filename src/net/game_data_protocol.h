#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "net/protocol.h"

namespace zib::Corvane::Engine::Network {

/// One game message. On the wire it is `MsgDataLen`, `MsgID` and `SeqID`, each as four big-endian bytes, and then the
/// payload, which alone is ciphered. Sizing or sending one that has no payload yet throws.
///
/// The cipher is applied when a payload is set or first read, on the main thread, with the key byte of that moment.
class GameDataProtocol final : public Protocol {
public:
    static void Describe(kiln::Class<GameDataProtocol>& type);

    // A running-key XOR, in place, from `TCPLayer::Cipher`. They do nothing unless the channel enables the cipher.
    static void Encrypt(std::span<char> data);
    static void Decrypt(std::span<char> data);

    void SetMsgData(std::string msgData);
    /// A setter, despite its name.
    void GetMsg(int32_t msgId, std::string msgData);
    /// The plain payload.
    const std::optional<std::string>& GetMsgData();

    bool IsGameProtocol() const override { return true; }
    size_t GetDataSize() const override;
    /// The message and its payload, however the payload is held.
    size_t HeldBytes() const override;

    /// Set when the message is serialised or parsed.
    int32_t MsgDataLen = 0;
    int32_t MsgID = 0;
    int32_t SeqID = 0;

private:
    bool OnSerialize(CBuffer& buffer) override;
    bool OnDeserialize(const CBuffer& buffer, size_t& start) override;

    std::optional<std::string> m_MsgData;
    /// The payload is held plain.
    bool m_HasDecrypt = false;
};

}  // namespace zib::Corvane::Engine::Network
