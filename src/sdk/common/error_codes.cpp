#include "sdk/common/error_codes.h"

#include "platform/base/enum.h"

namespace zib::sdk {

KILN_ENUM(CommonCode, Success);
KILN_ENUM_SUMMARY(CommonCode, "The SDK's common result codes.");
KILN_ENUM(ErrorCode, ErrorFailed, ErrorNotInit, ErrorSaveGamesFail, ErrorLoginCancel, ErrorNotLogin, ErrorPaymentCancel,
          ErrorPaymentPending, ErrorPaymentExistUnFinishOrder, ErrorCancel, ErrorNetworkDisable, ErrorParamIllegal,
          ErrorTimeout, ErrorAuthAccountNotExist, ErrorTransferCodeIsBlank, ErrorTransferCodeNotExist,
          ErrorTransferNewGameAccountNotExist, ErrorTransferOldGameAccountNotExist, ErrorTransferGuestAccountHasExist,
          ErrorDoingLogin, ErrorPaymentUnavailable, ErrorPaymentResultUnknown, ErrorPaymentSubscribeAlreadyOwned,
          ErrorPaymentSubscribeIsActive, ErrorPaymentQueryProductFail, ErrorPaymentSubscribeIsRetentionPeriod,
          ErrorPaymentSubscribeIsPausePeriod, ErrorPaymentSubscribeIsDownCancelPeriod,
          ErrorPaymentSubscribeExistOtherSubProductIsActive, ErrorInvalidToken);
KILN_ENUM_SUMMARY(ErrorCode, "The SDK's error codes.");
KILN_ENUM(ChatConnectedFailedCode, ErrorDisconnected, ErrorForbiddenConnect, ErrorAuthFailed);
KILN_ENUM_SUMMARY(ChatConnectedFailedCode, "Why the chat could not connect.");
KILN_ENUM(ChatDisconnectedCode, LogoutByServer, LogoutNormal);
KILN_ENUM_SUMMARY(ChatDisconnectedCode, "Why the chat disconnected.");
KILN_ENUM(ChatSendFailedCode, ErrorNotSupportMsgType, ErrorSendLimitFrequency, ErrorSendFailed, ErrorMsgContentBlank,
          ErrorMsgContentTooLong);
KILN_ENUM_SUMMARY(ChatSendFailedCode, "Why a chat message could not be sent.");
KILN_ENUM(ChatWorldRoomCode, ErrorWorldRoomNumExceedsLimit, ErrorWorldRoomIdNotExist, ErrorWorldSwitchNotOpen,
          ErrorUserNotInWorldRoom);
KILN_ENUM_SUMMARY(ChatWorldRoomCode, "The outcome of joining the chat's world room.");
KILN_ENUM(UploadLoganFailedCode, ErrorLogFileEmpty, ErrorNetwork, ErrorInvalidRecentDays, ErrorNotInit, ErrorUploading);
KILN_ENUM_SUMMARY(UploadLoganFailedCode, "Why an upload of the log failed.");
KILN_ENUM(InputParamErrorCode, ErrorInvalidEmail, ErrorContentEmpty);
KILN_ENUM_SUMMARY(InputParamErrorCode, "Why the SDK refused its input.");
KILN_ENUM(ChannelLinkStatus, Failure, Success, Cancel, AccountExist, ErrorInvalidToken);
KILN_ENUM_SUMMARY(ChannelLinkStatus, "How a link request ended.");
KILN_ENUM(OrderStatusCode, ORDER_STATUS_NONE, ORDER_STATUS_INIT, ORDER_STATUS_VERIFY_FINISH, ORDER_STATUS_VERIFY_ERROE,
          ORDER_STATUS_REPAIR, ORDER_STATUS_SHIP_FINISH, ORDER_STATUS_SHIP_ERROR, ORDER_STATUS_CANCEL,
          ORDER_STATUS_ABNORMAL, ORDER_STATUS_REFUND, ORDER_STATUS_REFUND_SHIP_FINISH, ORDER_STATUS_RECEIPT_UNRPORT,
          ORDER_STATUS_LOCAL_ABNORMAL, ORDER_STATUS_PAY, ORDER_STATUS_PENDING, ORDER_STATUS_COMPLETE,
          ORDER_STATUS_DISCARD);
KILN_ENUM_SUMMARY(OrderStatusCode, "Where an order stands, as the SDK reports it.");

}  // namespace zib::sdk
