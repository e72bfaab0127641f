/*
 * Turns a game message into a frame and back. The payload is held ciphered from the moment it is
 * set or parsed until `GetMsgData` first reads it, and `m_HasDecrypt` tells which form is held.
 * What goes into the buffer is in ciphered form either way. `TCPLayer::Cipher` is shared by both
 * directions, so a payload must be deciphered with the key byte it was ciphered with.
 */
#include "net/game_data_protocol.h"

#include "core/config/build_config.h"
#include "net/tcp_layer.h"
#include "platform/reflect/class.h"

namespace zib::Corvane::Engine::Network {

void GameDataProtocol::Encrypt(std::span<char> data) {
    if (!GameChannelConfig::RPCEnableEncrypt) return;
    uint8_t key = TCPLayer::Cipher;
    for (char& byte : data) {
        // The plain byte is kept because the key grows by it, modulo 256. From key 5, the bytes 1
        // and 2 become 4 (1 ^ 5) and 4 (2 ^ 6).
        const auto plain = static_cast<uint8_t>(byte);
        byte = static_cast<char>(plain ^ key);
        key += plain;
    }
}

void GameDataProtocol::Decrypt(std::span<char> data) {
    if (!GameChannelConfig::RPCEnableEncrypt) return;
    uint8_t key = TCPLayer::Cipher;
    for (char& byte : data) {
        // Each key depends on all the plain bytes before it, so deciphering must start at the
        // first byte. From key 5, the bytes 4 and 4 give back 1 and 2.
        const auto plain = static_cast<uint8_t>(byte ^ key);
        byte = static_cast<char>(plain);
        key += plain;
    }
}

void GameDataProtocol::SetMsgData(std::string msgData) {
    Encrypt(msgData);
    m_MsgData = std::move(msgData);
    m_HasDecrypt = false;
}

void GameDataProtocol::GetMsg(int32_t msgId, std::string msgData) {
    MsgID = msgId;
    SetMsgData(std::move(msgData));
}

const std::optional<std::string>& GameDataProtocol::GetMsgData() {
    // The exchange lets only the first read decipher, as a second pass would garble the bytes.
    // Without a payload the flag is left alone.
    if (m_MsgData && !std::exchange(m_HasDecrypt, true)) Decrypt(*m_MsgData);
    return m_MsgData;
}

size_t GameDataProtocol::HeldBytes() const {
    return sizeof(*this) + (m_MsgData ? m_MsgData->capacity() : 0);
}

size_t GameDataProtocol::GetDataSize() const {
    if (!m_MsgData) throw kiln::NullReferenceError("message {0} has no payload", MsgID);
    return m_MsgData->size();
}

bool GameDataProtocol::OnSerialize(CBuffer& buffer) {
    const size_t size = GetDataSize();
    // Reserves header and payload at once. A refusal leaves the buffer's contents unwritten, and
    // the writes below cannot move the storage that `written` points into.
    if (!buffer.CanWrite(CBuffer::kFrameHeaderSize + size)) return false;
    MsgDataLen = static_cast<int32_t>(size);
    for (const int32_t field : {MsgDataLen, MsgID, SeqID}) buffer.Write(field);
    // Taken before the payload is written, while the write index still marks where it will begin.
    const std::span<char> written = buffer.Data().subspan(buffer.writeIndex(), size);
    buffer.Write(*m_MsgData);
    // Ciphers the copy in the buffer only; the message keeps its plain payload for later reads.
    if (m_HasDecrypt) Encrypt(written);
    return true;
}

bool GameDataProtocol::OnDeserialize(const CBuffer& buffer, size_t& start) {
    if (!buffer.TryGet(MsgDataLen, start) || !buffer.TryGet(MsgID, start) || !buffer.TryGet(SeqID, start)) return false;
    std::string payload;
    // A negative length is refused here as well. The payload is read into a local, so a failed
    // read leaves the one held before.
    if (!buffer.TryGet(payload, start, MsgDataLen)) return false;
    m_MsgData = std::move(payload);
    m_HasDecrypt = false;
    return true;
}

void GameDataProtocol::Describe(kiln::Class<GameDataProtocol>& type) {
    type.Summary(
            "One game message. On the wire it is `MsgDataLen`, `MsgID` and `SeqID`, each as four big-endian bytes, and "
            "then the payload, which alone is ciphered. Sizing or sending one that has no payload yet throws.")
        .Constructor<>()
        .Doc("Makes a message with ids 0 and no payload.")
        .Field("MsgDataLen", &GameDataProtocol::MsgDataLen)
        .Doc("Set when the message is serialised or parsed.")
        .Field("MsgID", &GameDataProtocol::MsgID)
        .Doc("The message's id, which says what the payload is.")
        .Field("SeqID", &GameDataProtocol::SeqID)
        .Doc("The message's sequence number, which pairs an answer with its request.")
        .Method("SetMsgData", &GameDataProtocol::SetMsgData)
        .Doc("Sets the payload, as plain bytes; it is ciphered as it is set.", {"msgData"})
        .Method("GetMsg", &GameDataProtocol::GetMsg)
        .Doc("Sets the message's id and payload, despite its name.", {"msgId", "msgData"})
        .Method("GetMsgData", &GameDataProtocol::GetMsgData)
        .Doc("The payload, deciphered; nil before one is set.");
}
KILN_CLASS(GameDataProtocol, Protocol);

}  // namespace zib::Corvane::Engine::Network
