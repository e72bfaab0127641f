/*
 * Fixes the numbers behind the SDK's results. Most enums have a range of their own, so a bare
 * integer in a status dictionary usually tells which feature it came from: 3000x for a failed chat
 * connection, 5000x for sending, 6000x for the log upload. `ChannelLinkStatus` and
 * `OrderStatusCode` stand outside this scheme and need their own comparisons. The constants at the
 * end give the commonest codes as plain integers.
 */
#pragma once

#include <cstdint>

// The unified result codes that the scripts know, whatever the SDK's own codes were.

namespace zib::sdk {

enum class CommonCode { Success = 20000 };

// Each number is written out, so the gaps (10002, 10010, 10014, 10023) stay gaps and inserting a
// value moves no other.
enum class ErrorCode {
    ErrorFailed = 10000,
    ErrorNotInit = 10001,
    ErrorSaveGamesFail = 10003,
    ErrorLoginCancel = 10004,
    ErrorNotLogin = 10005,
    ErrorPaymentCancel = 10006,
    ErrorPaymentPending = 10007,
    ErrorPaymentExistUnFinishOrder = 10008,
    ErrorCancel = 10009,
    ErrorNetworkDisable = 10011,
    ErrorParamIllegal = 10012,
    ErrorTimeout = 10013,
    ErrorAuthAccountNotExist = 10015,
    ErrorTransferCodeIsBlank = 10016,
    ErrorTransferCodeNotExist = 10017,
    ErrorTransferNewGameAccountNotExist = 10018,
    ErrorTransferOldGameAccountNotExist = 10019,
    ErrorTransferGuestAccountHasExist = 10020,
    ErrorDoingLogin = 10021,
    ErrorPaymentUnavailable = 10022,
    ErrorPaymentResultUnknown = 10024,
    ErrorPaymentSubscribeAlreadyOwned = 10025,
    ErrorPaymentSubscribeIsActive = 10026,
    ErrorPaymentQueryProductFail = 10027,
    ErrorPaymentSubscribeIsRetentionPeriod = 10028,
    ErrorPaymentSubscribeIsPausePeriod = 10029,
    ErrorPaymentSubscribeIsDownCancelPeriod = 10030,
    ErrorPaymentSubscribeExistOtherSubProductIsActive = 10031,
    // The same number as `ChannelLinkStatus::ErrorInvalidToken`, so an expired sign-in reads alike
    // in both.
    ErrorInvalidToken = 150001,
};

enum class ChatConnectedFailedCode {
    ErrorDisconnected = 30001,
    ErrorForbiddenConnect = 30002,
    ErrorAuthFailed = 30003
};

enum class ChatDisconnectedCode { LogoutByServer = 40001, LogoutNormal = 40002 };

enum class ChatSendFailedCode {
    ErrorNotSupportMsgType = 50001,
    ErrorSendLimitFrequency = 50002,
    ErrorSendFailed = 50003,
    ErrorMsgContentBlank = 50004,
    ErrorMsgContentTooLong = 50005,
};

enum class ChatWorldRoomCode {
    ErrorWorldRoomNumExceedsLimit = 80001,
    ErrorWorldRoomIdNotExist = 80002,
    ErrorWorldSwitchNotOpen = 80003,
    ErrorUserNotInWorldRoom = 80004,
};

enum class UploadLoganFailedCode {
    ErrorLogFileEmpty = 60001,
    ErrorNetwork = 60002,
    ErrorInvalidRecentDays = 60003,
    ErrorNotInit = 60004,
    ErrorUploading = 60005,
};

enum class InputParamErrorCode { ErrorInvalidEmail = 70001, ErrorContentEmpty = 70002 };

/// How a link request ended.
enum class ChannelLinkStatus { Failure = -1, Success = 1, Cancel = 2, AccountExist = 3, ErrorInvalidToken = 150001 };

/// Where an order stands, as the SDK reports it.
enum class OrderStatusCode {
    // Only the first value is written out and the rest count up from it: `ORDER_STATUS_INIT` is
    // 101 and `ORDER_STATUS_DISCARD` 116. A value inserted in the middle would renumber all that
    // follow, so add new ones at the end.
    ORDER_STATUS_NONE = 100,
    ORDER_STATUS_INIT,
    ORDER_STATUS_VERIFY_FINISH,
    ORDER_STATUS_VERIFY_ERROE,
    ORDER_STATUS_REPAIR,
    ORDER_STATUS_SHIP_FINISH,
    ORDER_STATUS_SHIP_ERROR,
    ORDER_STATUS_CANCEL,
    ORDER_STATUS_ABNORMAL,
    ORDER_STATUS_REFUND,
    ORDER_STATUS_REFUND_SHIP_FINISH,
    ORDER_STATUS_RECEIPT_UNRPORT,
    ORDER_STATUS_LOCAL_ABNORMAL,
    ORDER_STATUS_PAY,
    ORDER_STATUS_PENDING,
    ORDER_STATUS_COMPLETE,
    ORDER_STATUS_DISCARD,
};

// Scoped enums do not convert to integers by themselves; these constants spare the cast where an
// `int32_t` is wanted, as for the code of `NewStatus`.
constexpr int32_t kSuccessCode = static_cast<int32_t>(CommonCode::Success);
constexpr int32_t kFailedCode = static_cast<int32_t>(ErrorCode::ErrorFailed);
constexpr int32_t kCancelCode = static_cast<int32_t>(ErrorCode::ErrorCancel);

}  // namespace zib::sdk
