/*
 * Lists the names and the help texts of the SDK's result-code enums. Each enum has a pair of
 * entries: `KILN_ENUM` names its values, and `KILN_ENUM_SUMMARY` gives one sentence on the enum
 * and then a "Name: meaning" string for each value. The numbers stand in the enum definitions, so
 * a new code needs a number there, its name in the list and a line in the summary. There are only
 * declarations here; no SDK or Java code is translated into these values.
 */
#include "sdk/common/error_codes.h"

#include "platform/base/enum.h"

namespace zib::sdk {

// The single success value, 20000, lies apart from the failure ranges, so one integer "code" field
// can carry either a success or a failure without a clash.
KILN_ENUM(CommonCode, Success);
KILN_ENUM_SUMMARY(CommonCode, "The SDK's common result codes.",
                  "Success: The call did what was asked; every success that carries a code has this one.");
// The names stand in the order of their numbers, from 10000 upwards, with `ErrorInvalidToken` last
// because its 150001 lies far outside the run.
KILN_ENUM(ErrorCode, ErrorFailed, ErrorNotInit, ErrorSaveGamesFail, ErrorLoginCancel, ErrorNotLogin, ErrorPaymentCancel,
          ErrorPaymentPending, ErrorPaymentExistUnFinishOrder, ErrorCancel, ErrorNetworkDisable, ErrorParamIllegal,
          ErrorTimeout, ErrorAuthAccountNotExist, ErrorTransferCodeIsBlank, ErrorTransferCodeNotExist,
          ErrorTransferNewGameAccountNotExist, ErrorTransferOldGameAccountNotExist, ErrorTransferGuestAccountHasExist,
          ErrorDoingLogin, ErrorPaymentUnavailable, ErrorPaymentResultUnknown, ErrorPaymentSubscribeAlreadyOwned,
          ErrorPaymentSubscribeIsActive, ErrorPaymentQueryProductFail, ErrorPaymentSubscribeIsRetentionPeriod,
          ErrorPaymentSubscribeIsPausePeriod, ErrorPaymentSubscribeIsDownCancelPeriod,
          ErrorPaymentSubscribeExistOtherSubProductIsActive, ErrorInvalidToken);
// Not every code here means that the action is over. After `ErrorPaymentPending` or
// `ErrorPaymentResultUnknown` the purchase may still turn out paid, so a taker should not treat
// the order as failed. Cancelling has three codes, by feature: 10004 for sign-in, 10006 for a
// purchase and 10009 for a share or a request to friends; testing for just one of them misses the
// others.
KILN_ENUM_SUMMARY(
    ErrorCode, "The SDK's error codes.",
    "ErrorFailed: A failure with no more telling code; what most features answer for a Java code they do not know.",
    "ErrorNotInit: The call came before the SDK's initialisation had finished.",
    "ErrorSaveGamesFail: Saved games failed; on Android every saved-games call answers it at once, as there are none.",
    "ErrorLoginCancel: The player left the sign-in screen without signing in.",
    "ErrorNotLogin: The call needs a signed-in player and none is.",
    "ErrorPaymentCancel: The player cancelled the purchase.",
    "ErrorPaymentPending: The store holds the purchase as pending; it may still be paid later.",
    "ErrorPaymentExistUnFinishOrder: An earlier order is not finished, so no new one is started.",
    "ErrorCancel: The player cancelled a share or a request to friends.",
    "ErrorNetworkDisable: The device has no network.", "ErrorParamIllegal: The SDK refused the call's arguments.",
    "ErrorTimeout: A chat message had no answer in time.",
    "ErrorAuthAccountNotExist: The sign-in named an account that does not exist.",
    "ErrorTransferCodeIsBlank: A sign-in by transfer code was given an empty code.",
    "ErrorTransferCodeNotExist: No account has the transfer code given.",
    "ErrorTransferNewGameAccountNotExist: The game account that a transfer moves to does not exist.",
    "ErrorTransferOldGameAccountNotExist: The game account that a transfer moves from does not exist.",
    "ErrorTransferGuestAccountHasExist: The guest account of a transfer exists already.",
    "ErrorDoingLogin: A sign-in is already under way; wait for its answer.",
    "ErrorPaymentUnavailable: The store cannot take payments on this device or account.",
    "ErrorPaymentResultUnknown: The store did not say how the purchase ended; ask for the last order later.",
    "ErrorPaymentSubscribeAlreadyOwned: The player already owns this subscription.",
    "ErrorPaymentSubscribeIsActive: The subscription is still running.",
    "ErrorPaymentQueryProductFail: The store's products could not be read.",
    "ErrorPaymentSubscribeIsRetentionPeriod: The subscription is held by the store after a failed renewal.",
    "ErrorPaymentSubscribeIsPausePeriod: The player has paused the subscription.",
    "ErrorPaymentSubscribeIsDownCancelPeriod: The subscription is cancelled and runs out at the end of its period.",
    "ErrorPaymentSubscribeExistOtherSubProductIsActive: Another subscription of the same group is running.",
    "ErrorInvalidToken: The player's sign-in has expired or was revoked; sign in again.");
// These answer a connection attempt; the end of a connection that was up has its own enum,
// `ChatDisconnectedCode`.
KILN_ENUM(ChatConnectedFailedCode, ErrorDisconnected, ErrorForbiddenConnect, ErrorAuthFailed);
// `ErrorDisconnected` doubles as the fallback, so 30001 says no more than that there is no
// connection, while the other two name a cause that lies with the player or the sign-in.
KILN_ENUM_SUMMARY(
    ChatConnectedFailedCode, "Why the chat could not connect.",
    "ErrorDisconnected: The chat is not connected; also what a failed connection answers without a better reason.",
    "ErrorForbiddenConnect: The chat server refuses this player.",
    "ErrorAuthFailed: The chat server did not accept the player's sign-in.");
// Both values report an ended connection, and 40002 is the expected answer to a logout. Code that
// reconnects after a disconnect has to tell them apart, or it would undo the player's own logout.
KILN_ENUM(ChatDisconnectedCode, LogoutByServer, LogoutNormal);
KILN_ENUM_SUMMARY(ChatDisconnectedCode, "Why the chat disconnected.",
                  "LogoutByServer: The chat server ended the connection.",
                  "LogoutNormal: The client left the chat, as asked.");
// A message can also fail with codes from other enums: no answer in time is `ErrorTimeout` (10013)
// of `ErrorCode`, and a player outside the room is `ErrorUserNotInWorldRoom` (80004) of
// `ChatWorldRoomCode`.
KILN_ENUM(ChatSendFailedCode, ErrorNotSupportMsgType, ErrorSendLimitFrequency, ErrorSendFailed, ErrorMsgContentBlank,
          ErrorMsgContentTooLong);
// The blank, too-long and unsupported-type cases lie in the message itself, so sending it again
// unchanged meets the same refusal; after `ErrorSendLimitFrequency` the same message may pass
// later.
KILN_ENUM_SUMMARY(ChatSendFailedCode, "Why a chat message could not be sent.",
                  "ErrorNotSupportMsgType: The chat does not take messages of this `ChatMessageType`.",
                  "ErrorSendLimitFrequency: The player sends too often; try again later.",
                  "ErrorSendFailed: The message was not sent, for a reason the chat does not name.",
                  "ErrorMsgContentBlank: The message has no content.",
                  "ErrorMsgContentTooLong: The message is longer than the chat allows.");
// The list has refusals only. A join that works has no value here, since a success carries
// `CommonCode::Success`, 20000.
KILN_ENUM(ChatWorldRoomCode, ErrorWorldRoomNumExceedsLimit, ErrorWorldRoomIdNotExist, ErrorWorldSwitchNotOpen,
          ErrorUserNotInWorldRoom);
// `ErrorUserNotInWorldRoom` reaches beyond joining: it also answers a message or call meant for a
// room that the player is not in.
KILN_ENUM_SUMMARY(ChatWorldRoomCode, "The outcome of joining the chat's world room.",
                  "ErrorWorldRoomNumExceedsLimit: The world room is at its limit and takes no one more.",
                  "ErrorWorldRoomIdNotExist: No world room has the id given.",
                  "ErrorWorldSwitchNotOpen: The world rooms are switched off for this game.",
                  "ErrorUserNotInWorldRoom: The player is not in the world room that the message or call is for.");
// `ErrorNotInit` is a name in `ErrorCode` too, with another number: 60004 here for the log
// service, 10001 there for the whole SDK. The enums are scoped, so the two do not collide, but a
// bare number has to be compared with the right one.
KILN_ENUM(UploadLoganFailedCode, ErrorLogFileEmpty, ErrorNetwork, ErrorInvalidRecentDays, ErrorNotInit, ErrorUploading);
KILN_ENUM_SUMMARY(UploadLoganFailedCode, "Why an upload of the log failed.",
                  "ErrorLogFileEmpty: There is no log to send for the days asked.",
                  "ErrorNetwork: The upload failed on the network.",
                  "ErrorInvalidRecentDays: The number of recent days asked for is out of range.",
                  "ErrorNotInit: The log service is not initialised.",
                  "ErrorUploading: An upload is already under way.");
// Both values concern the support mail; arguments that the SDK refuses elsewhere are answered with
// `ErrorParamIllegal`, 10012.
KILN_ENUM(InputParamErrorCode, ErrorInvalidEmail, ErrorContentEmpty);
KILN_ENUM_SUMMARY(InputParamErrorCode, "Why the SDK refused its input.",
                  "ErrorInvalidEmail: The support mail's address is not a valid address.",
                  "ErrorContentEmpty: The support mail has no text.");
// Linking has a numbering of its own: success is 1, not 20000, so a comparison with `kSuccessCode`
// does not recognise it.
KILN_ENUM(ChannelLinkStatus, Failure, Success, Cancel, AccountExist, ErrorInvalidToken);
// `Failure` is the catch-all, so a cause without a value of its own arrives as -1. `Cancel` and
// `AccountExist` are kept apart from it because they call for a different message to the player.
KILN_ENUM_SUMMARY(ChannelLinkStatus, "How a link request ended.", "Failure: The link failed, for any reason not below.",
                  "Success: The channel is now linked to the player's account.",
                  "Cancel: The player cancelled the channel's sign-in.",
                  "AccountExist: The channel's account is linked to another game account already.",
                  "ErrorInvalidToken: The player's sign-in has expired; sign in again before linking.");
// The names follow the declaration's order, in which the numbers run from 100 to 116 without a
// gap.
KILN_ENUM(OrderStatusCode, ORDER_STATUS_NONE, ORDER_STATUS_INIT, ORDER_STATUS_VERIFY_FINISH, ORDER_STATUS_VERIFY_ERROE,
          ORDER_STATUS_REPAIR, ORDER_STATUS_SHIP_FINISH, ORDER_STATUS_SHIP_ERROR, ORDER_STATUS_CANCEL,
          ORDER_STATUS_ABNORMAL, ORDER_STATUS_REFUND, ORDER_STATUS_REFUND_SHIP_FINISH, ORDER_STATUS_RECEIPT_UNRPORT,
          ORDER_STATUS_LOCAL_ABNORMAL, ORDER_STATUS_PAY, ORDER_STATUS_PENDING, ORDER_STATUS_COMPLETE,
          ORDER_STATUS_DISCARD);
// The numbers do not follow an order's progress: `ORDER_STATUS_PAY` is 113, yet
// `ORDER_STATUS_SHIP_FINISH`, which comes after payment, is 105. Compare a status for equality,
// not with less-than or greater-than. Paid is not the end either; `ORDER_STATUS_COMPLETE` (115) is
// the state that stands for paid, checked and delivered.
KILN_ENUM_SUMMARY(OrderStatusCode, "Where an order stands, as the SDK reports it.",
                  "ORDER_STATUS_NONE: The SDK knows no state for the order.",
                  "ORDER_STATUS_INIT: The order is made and not yet paid.",
                  "ORDER_STATUS_VERIFY_FINISH: The server has checked the store's receipt.",
                  "ORDER_STATUS_VERIFY_ERROE: The server could not check the store's receipt.",
                  "ORDER_STATUS_REPAIR: The order is being repaired after a failure, to deliver it.",
                  "ORDER_STATUS_SHIP_FINISH: The goods are delivered to the player.",
                  "ORDER_STATUS_SHIP_ERROR: The goods could not be delivered.",
                  "ORDER_STATUS_CANCEL: The order was cancelled.",
                  "ORDER_STATUS_ABNORMAL: The server holds the order as abnormal.",
                  "ORDER_STATUS_REFUND: The payment was refunded.",
                  "ORDER_STATUS_REFUND_SHIP_FINISH: The payment was refunded after the goods were delivered.",
                  "ORDER_STATUS_RECEIPT_UNRPORT: The store's receipt is not yet reported to the server.",
                  "ORDER_STATUS_LOCAL_ABNORMAL: The order went wrong on the device.",
                  "ORDER_STATUS_PAY: The store took the payment.",
                  "ORDER_STATUS_PENDING: The store holds the payment as pending.",
                  "ORDER_STATUS_COMPLETE: The order is finished: paid, checked and delivered.",
                  "ORDER_STATUS_DISCARD: The order was given up and will not be delivered.");

}  // namespace zib::sdk
