#include "sdk/common/error_codes.h"

#include "platform/base/enum.h"

namespace zib::sdk {

KILN_ENUM(CommonCode, Success);
KILN_ENUM_SUMMARY(CommonCode, "The SDK's common result codes.",
                  "Success: the call did what was asked; every success that carries a code has this one");
KILN_ENUM(ErrorCode, ErrorFailed, ErrorNotInit, ErrorSaveGamesFail, ErrorLoginCancel, ErrorNotLogin, ErrorPaymentCancel,
          ErrorPaymentPending, ErrorPaymentExistUnFinishOrder, ErrorCancel, ErrorNetworkDisable, ErrorParamIllegal,
          ErrorTimeout, ErrorAuthAccountNotExist, ErrorTransferCodeIsBlank, ErrorTransferCodeNotExist,
          ErrorTransferNewGameAccountNotExist, ErrorTransferOldGameAccountNotExist, ErrorTransferGuestAccountHasExist,
          ErrorDoingLogin, ErrorPaymentUnavailable, ErrorPaymentResultUnknown, ErrorPaymentSubscribeAlreadyOwned,
          ErrorPaymentSubscribeIsActive, ErrorPaymentQueryProductFail, ErrorPaymentSubscribeIsRetentionPeriod,
          ErrorPaymentSubscribeIsPausePeriod, ErrorPaymentSubscribeIsDownCancelPeriod,
          ErrorPaymentSubscribeExistOtherSubProductIsActive, ErrorInvalidToken);
KILN_ENUM_SUMMARY(
    ErrorCode, "The SDK's error codes.",
    "ErrorFailed: a failure with no more telling code; what most features answer for a Java code they do not know",
    "ErrorNotInit: the call came before the SDK's initialisation had finished",
    "ErrorSaveGamesFail: saved games failed; on Android every saved-games call answers it at once, as there are none",
    "ErrorLoginCancel: the player left the sign-in screen without signing in",
    "ErrorNotLogin: the call needs a signed-in player and none is",
    "ErrorPaymentCancel: the player cancelled the purchase",
    "ErrorPaymentPending: the store holds the purchase as pending; it may still be paid later",
    "ErrorPaymentExistUnFinishOrder: an earlier order is not finished, so no new one is started",
    "ErrorCancel: the player cancelled a share or a request to friends",
    "ErrorNetworkDisable: the device has no network", "ErrorParamIllegal: the SDK refused the call's arguments",
    "ErrorTimeout: a chat message had no answer in time",
    "ErrorAuthAccountNotExist: the sign-in named an account that does not exist",
    "ErrorTransferCodeIsBlank: a sign-in by transfer code was given an empty code",
    "ErrorTransferCodeNotExist: no account has the transfer code given",
    "ErrorTransferNewGameAccountNotExist: the game account that a transfer moves to does not exist",
    "ErrorTransferOldGameAccountNotExist: the game account that a transfer moves from does not exist",
    "ErrorTransferGuestAccountHasExist: the guest account of a transfer exists already",
    "ErrorDoingLogin: a sign-in is already under way; wait for its answer",
    "ErrorPaymentUnavailable: the store cannot take payments on this device or account",
    "ErrorPaymentResultUnknown: the store did not say how the purchase ended; ask for the last order later",
    "ErrorPaymentSubscribeAlreadyOwned: the player already owns this subscription",
    "ErrorPaymentSubscribeIsActive: the subscription is still running",
    "ErrorPaymentQueryProductFail: the store's products could not be read",
    "ErrorPaymentSubscribeIsRetentionPeriod: the subscription is held by the store after a failed renewal",
    "ErrorPaymentSubscribeIsPausePeriod: the player has paused the subscription",
    "ErrorPaymentSubscribeIsDownCancelPeriod: the subscription is cancelled and runs out at the end of its period",
    "ErrorPaymentSubscribeExistOtherSubProductIsActive: another subscription of the same group is running",
    "ErrorInvalidToken: the player's sign-in has expired or was revoked; sign in again");
KILN_ENUM(ChatConnectedFailedCode, ErrorDisconnected, ErrorForbiddenConnect, ErrorAuthFailed);
KILN_ENUM_SUMMARY(
    ChatConnectedFailedCode, "Why the chat could not connect.",
    "ErrorDisconnected: the chat is not connected; also what a failed connection answers without a better reason",
    "ErrorForbiddenConnect: the chat server refuses this player",
    "ErrorAuthFailed: the chat server did not accept the player's sign-in");
KILN_ENUM(ChatDisconnectedCode, LogoutByServer, LogoutNormal);
KILN_ENUM_SUMMARY(ChatDisconnectedCode, "Why the chat disconnected.",
                  "LogoutByServer: the chat server ended the connection",
                  "LogoutNormal: the client left the chat, as asked");
KILN_ENUM(ChatSendFailedCode, ErrorNotSupportMsgType, ErrorSendLimitFrequency, ErrorSendFailed, ErrorMsgContentBlank,
          ErrorMsgContentTooLong);
KILN_ENUM_SUMMARY(ChatSendFailedCode, "Why a chat message could not be sent.",
                  "ErrorNotSupportMsgType: the chat does not take messages of this `ChatMessageType`",
                  "ErrorSendLimitFrequency: the player sends too often; try again later",
                  "ErrorSendFailed: the message was not sent, for a reason the chat does not name",
                  "ErrorMsgContentBlank: the message has no content",
                  "ErrorMsgContentTooLong: the message is longer than the chat allows");
KILN_ENUM(ChatWorldRoomCode, ErrorWorldRoomNumExceedsLimit, ErrorWorldRoomIdNotExist, ErrorWorldSwitchNotOpen,
          ErrorUserNotInWorldRoom);
KILN_ENUM_SUMMARY(ChatWorldRoomCode, "The outcome of joining the chat's world room.",
                  "ErrorWorldRoomNumExceedsLimit: the world room is at its limit and takes no one more",
                  "ErrorWorldRoomIdNotExist: no world room has the id given",
                  "ErrorWorldSwitchNotOpen: the world rooms are switched off for this game",
                  "ErrorUserNotInWorldRoom: the player is not in the world room that the message or call is for");
KILN_ENUM(UploadLoganFailedCode, ErrorLogFileEmpty, ErrorNetwork, ErrorInvalidRecentDays, ErrorNotInit, ErrorUploading);
KILN_ENUM_SUMMARY(UploadLoganFailedCode, "Why an upload of the log failed.",
                  "ErrorLogFileEmpty: there is no log to send for the days asked",
                  "ErrorNetwork: the upload failed on the network",
                  "ErrorInvalidRecentDays: the number of recent days asked for is out of range",
                  "ErrorNotInit: the log service is not initialised", "ErrorUploading: an upload is already under way");
KILN_ENUM(InputParamErrorCode, ErrorInvalidEmail, ErrorContentEmpty);
KILN_ENUM_SUMMARY(InputParamErrorCode, "Why the SDK refused its input.",
                  "ErrorInvalidEmail: the support mail's address is not a valid address",
                  "ErrorContentEmpty: the support mail has no text");
KILN_ENUM(ChannelLinkStatus, Failure, Success, Cancel, AccountExist, ErrorInvalidToken);
KILN_ENUM_SUMMARY(ChannelLinkStatus, "How a link request ended.", "Failure: the link failed, for any reason not below",
                  "Success: the channel is now linked to the player's account",
                  "Cancel: the player cancelled the channel's sign-in",
                  "AccountExist: the channel's account is linked to another game account already",
                  "ErrorInvalidToken: the player's sign-in has expired; sign in again before linking");
KILN_ENUM(OrderStatusCode, ORDER_STATUS_NONE, ORDER_STATUS_INIT, ORDER_STATUS_VERIFY_FINISH, ORDER_STATUS_VERIFY_ERROE,
          ORDER_STATUS_REPAIR, ORDER_STATUS_SHIP_FINISH, ORDER_STATUS_SHIP_ERROR, ORDER_STATUS_CANCEL,
          ORDER_STATUS_ABNORMAL, ORDER_STATUS_REFUND, ORDER_STATUS_REFUND_SHIP_FINISH, ORDER_STATUS_RECEIPT_UNRPORT,
          ORDER_STATUS_LOCAL_ABNORMAL, ORDER_STATUS_PAY, ORDER_STATUS_PENDING, ORDER_STATUS_COMPLETE,
          ORDER_STATUS_DISCARD);
KILN_ENUM_SUMMARY(
    OrderStatusCode, "Where an order stands, as the SDK reports it.",
    "ORDER_STATUS_NONE: the SDK knows no state for the order", "ORDER_STATUS_INIT: the order is made and not yet paid",
    "ORDER_STATUS_VERIFY_FINISH: the server has checked the store's receipt",
    "ORDER_STATUS_VERIFY_ERROE: the server could not check the store's receipt",
    "ORDER_STATUS_REPAIR: the order is being repaired after a failure, to deliver it",
    "ORDER_STATUS_SHIP_FINISH: the goods are delivered to the player",
    "ORDER_STATUS_SHIP_ERROR: the goods could not be delivered", "ORDER_STATUS_CANCEL: the order was cancelled",
    "ORDER_STATUS_ABNORMAL: the server holds the order as abnormal", "ORDER_STATUS_REFUND: the payment was refunded",
    "ORDER_STATUS_REFUND_SHIP_FINISH: the payment was refunded after the goods were delivered",
    "ORDER_STATUS_RECEIPT_UNRPORT: the store's receipt is not yet reported to the server",
    "ORDER_STATUS_LOCAL_ABNORMAL: the order went wrong on the device", "ORDER_STATUS_PAY: the store took the payment",
    "ORDER_STATUS_PENDING: the store holds the payment as pending",
    "ORDER_STATUS_COMPLETE: the order is finished: paid, checked and delivered",
    "ORDER_STATUS_DISCARD: the order was given up and will not be delivered");

}  // namespace zib::sdk
