#pragma once

#include <cstdint>

#include "platform/reflect/fwd.h"

namespace zib::ZEPH::Scripts::Android::Utils {

/// Turns the SDK's own failure codes, which differ by feature, into the unified codes of error_codes.h. Each feature
/// has a fixed fallback for the codes it does not list.
class TransFailedCodeUtils {
public:
    static void Describe(kiln::Class<TransFailedCodeUtils>& type);

    static int32_t TransLoginFailedCode(int32_t code);
    static int32_t TransGetUserInfoFailedCode(int32_t code);
    /// For purchases and subscriptions alike.
    static int32_t TransPaymentFailedCode(int32_t code);
    static int32_t TransChatConnectFailedCode(int32_t code);
    static int32_t TransChatDisconnectCode(int32_t code);
    static int32_t TransChatQueryFailedCode(int32_t code);
    static int32_t TransSendFailedCode(int32_t code);
    static int32_t TransJoinWorldFailedCode(int32_t code);
    static int32_t TransQueryWorldRoomListFailedCode(int32_t code);
    static int32_t TransUploadLoganFailedCode(int32_t code);
    static int32_t TransSendContactUsEmailFailedCode(int32_t code);
    /// Passes an unlisted code on unchanged.
    static int32_t TransCreateTransferCodeFailedCode(int32_t code);
    static int32_t TransGoogleGamesFailedCode(int32_t code);
    static int32_t TransUploadFileFailedCode(int32_t code);
    static int32_t TransAllowSellStateFailedCode(int32_t code);
    static int32_t TransGetAuthTokenFailedCode(int32_t code);
};

}  // namespace zib::ZEPH::Scripts::Android::Utils

namespace zib::sdk {
namespace utils = ZEPH::Scripts::Android::Utils;
}  // namespace zib::sdk
