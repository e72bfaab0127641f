/*
 * Maps the Java SDK's failure codes to the unified ones with one small table per feature. Each
 * public method passes its table and a fallback to `Translate`, which does the lookup; there is no
 * shared state, so any thread may call them. Tables are separate because the same Java number can
 * need a different result by feature: 10012 becomes 10007 for a payment, while elsewhere it is
 * unlisted. Java and unified numbers also overlap, so a code must be translated exactly once.
 * Success is not recognised: 0 is in no table and comes out as the fallback.
 */
#include "sdk/utils/trans_failed_code_utils.h"

#include <span>
#include <utility>

#include "platform/reflect/class.h"
#include "sdk/common/error_codes.h"

namespace zib::ZEPH::Scripts::Android::Utils {
namespace {

using Pair = std::pair<int32_t, int32_t>;

// These are unified codes, the right-hand side of the tables. The same number on the left is a
// Java code and may mean something else: Java 10011 becomes `kNotLogin`, 10005, while the unified
// 10011 is `kNetworkDisable`.
constexpr int32_t kFailed = sdk::kFailedCode;
constexpr int32_t kNotInit = 10001;
constexpr int32_t kNotLogin = 10005;
constexpr int32_t kNetworkDisable = 10011;
constexpr int32_t kParamIllegal = 10012;
constexpr int32_t kInvalidToken = 150001;
constexpr int32_t kDisconnected = 30001;
constexpr int32_t kSendFailed = 50003;

// Searches from the front, so the first match would win if a code were listed twice. With
// `kUploadFile`, 10006 gives 10011; passing that result in again would give 10005 and turn a
// network failure into a missing login.
int32_t Translate(int32_t code, std::span<const Pair> table, int32_t fallback) {
    for (const auto& [from, to] : table) {
        if (from == code) return to;
    }
    return fallback;
}

// A pair that maps a code to itself, such as 10004, is not redundant: without it the code would
// come out as the fallback.
constexpr Pair kLogin[] = {
    {10001, kNotInit}, {10004, 10004},  {10006, kNetworkDisable}, {10025, 10016},  {10026, 10021},
    {200005, 10015},   {200018, 10017}, {200020, 10018},          {200021, 10019}, {200023, 10020},
};

constexpr Pair kUserInfo[] = {{10001, kNotInit}, {10011, kNotLogin}, {150001, kInvalidToken}};

// Most codes shift here, so a result can equal another pair's source: 10009 becomes 10006, and
// 10012 becomes 10007. Java 10006, a network failure in other tables, is not listed and gives
// `kFailed`.
constexpr Pair kPayment[] = {
    {10001, kNotInit}, {10008, 10008}, {10009, 10006}, {10011, kNotLogin}, {10012, 10007},
    {10027, 10022},    {10029, 10024}, {10030, 10025}, {10031, 10026},     {10032, 10027},
    {10033, 10028},    {10034, 10029}, {10035, 10030}, {10036, 10031},     {150001, kInvalidToken},
};

constexpr Pair kChatConnect[] = {{50001, kNotLogin}, {50008, 30002}, {50009, kNetworkDisable}, {50011, 30003}};
// The order crosses over: the lower Java code, 50012, gets the higher unified one, 40002.
constexpr Pair kChatDisconnect[] = {{50012, 40002}, {50013, 40001}};
constexpr Pair kChatQuery[] = {{50001, kNotLogin}, {50004, kParamIllegal}};

// Sources and results share the 50000 range: 50014 becomes 50004, while a Java 50004 becomes
// `kParamIllegal`.
constexpr Pair kSend[] = {
    {50004, kParamIllegal}, {50005, kDisconnected}, {50006, 10013}, {50007, 50002}, {50010, 50001},
    {50014, 50004},         {50015, 50005},         {50017, 80002}, {50018, 80003}, {50019, 80004},
};

constexpr Pair kJoinWorld[] = {{50005, kDisconnected}, {50016, 80001}, {50017, 80002}, {50018, 80003}, {50019, 80004}};
// Shorter than the join table, so a code can differ between the two: 50019 is 80004 for a join but
// `kFailed` for the list.
constexpr Pair kWorldRoomList[] = {{50005, kDisconnected}, {50018, 80003}};
// The only table with negative sources: -3 becomes 60003.
constexpr Pair kUploadLogan[] = {{-1, 60001}, {-2, 60002}, {-3, 60003}, {-4, 60004}, {-5, 60005}};
constexpr Pair kContactUs[] = {{10001, kNotInit}, {10006, kNetworkDisable}, {30001, 70001}, {30002, 70002}};
// The pair for 10003 is needed because this table's fallback is the code itself; without it 10003
// would pass through instead of becoming `kFailed`.
constexpr Pair kTransferCode[] = {
    {10003, kFailed}, {10006, kNetworkDisable}, {10011, kNotLogin}, {150001, kInvalidToken}};
constexpr Pair kGoogleGames[] = {{10011, kNotLogin}};
constexpr Pair kUploadFile[] = {{10006, kNetworkDisable}, {10011, kNotLogin}, {150001, kInvalidToken}};
// Java 10000 means a bad parameter here and becomes 10012, although 10000 is also the unified
// general failure.
constexpr Pair kAllowSell[] = {
    {10000, kParamIllegal}, {10006, kNetworkDisable}, {10011, kNotLogin}, {150001, kInvalidToken}};

}  // namespace

int32_t TransFailedCodeUtils::TransLoginFailedCode(int32_t code) {
    return Translate(code, kLogin, kFailed);
}

int32_t TransFailedCodeUtils::TransGetUserInfoFailedCode(int32_t code) {
    return Translate(code, kUserInfo, kFailed);
}

int32_t TransFailedCodeUtils::TransPaymentFailedCode(int32_t code) {
    return Translate(code, kPayment, kFailed);
}

// Unlisted codes count as a lost connection, not as the general failure, so a caller sees 30001
// for them.
int32_t TransFailedCodeUtils::TransChatConnectFailedCode(int32_t code) {
    return Translate(code, kChatConnect, kDisconnected);
}

int32_t TransFailedCodeUtils::TransChatDisconnectCode(int32_t code) {
    return Translate(code, kChatDisconnect, kFailed);
}

int32_t TransFailedCodeUtils::TransChatQueryFailedCode(int32_t code) {
    return Translate(code, kChatQuery, kFailed);
}

int32_t TransFailedCodeUtils::TransSendFailedCode(int32_t code) {
    return Translate(code, kSend, kSendFailed);
}

int32_t TransFailedCodeUtils::TransJoinWorldFailedCode(int32_t code) {
    return Translate(code, kJoinWorld, kFailed);
}

int32_t TransFailedCodeUtils::TransQueryWorldRoomListFailedCode(int32_t code) {
    return Translate(code, kWorldRoomList, kFailed);
}

int32_t TransFailedCodeUtils::TransUploadLoganFailedCode(int32_t code) {
    return Translate(code, kUploadLogan, kFailed);
}

int32_t TransFailedCodeUtils::TransSendContactUsEmailFailedCode(int32_t code) {
    return Translate(code, kContactUs, kFailed);
}

// The result may lie outside the unified codes: 12345 comes back as 12345, where
// `TransUploadFileFailedCode` would give `kFailed`. Callers need a default case for it.
int32_t TransFailedCodeUtils::TransCreateTransferCodeFailedCode(int32_t code) {
    return Translate(code, kTransferCode, code);
}

int32_t TransFailedCodeUtils::TransGoogleGamesFailedCode(int32_t code) {
    return Translate(code, kGoogleGames, kFailed);
}

int32_t TransFailedCodeUtils::TransUploadFileFailedCode(int32_t code) {
    return Translate(code, kUploadFile, kFailed);
}

int32_t TransFailedCodeUtils::TransAllowSellStateFailedCode(int32_t code) {
    return Translate(code, kAllowSell, kFailed);
}

// Shares the upload's table, so a pair added to `kUploadFile` changes web token failures too.
int32_t TransFailedCodeUtils::TransGetAuthTokenFailedCode(int32_t code) {
    return TransUploadFileFailedCode(code);
}

// The texts spell out the fallbacks as numbers (10000, 30001, 50003), so changing a fallback above
// means changing its text here as well.
void TransFailedCodeUtils::Describe(kiln::Class<TransFailedCodeUtils>& type) {
    type.Summary(
            "Turns the SDK's own failure codes, which differ by feature, into the unified codes of error_codes.h. Each "
            "feature has a fixed fallback for the codes it does not list.")
        .Static("TransLoginFailedCode", &TransLoginFailedCode)
        .Doc("The unified `ErrorCode` of a login failure's Java code; 10000 for one it does not list.", {"code"})
        .Static("TransGetUserInfoFailedCode", &TransGetUserInfoFailedCode)
        .Doc("The unified `ErrorCode` of a failed account query's Java code; 10000 for one it does not list.", {"code"})
        .Static("TransPaymentFailedCode", &TransPaymentFailedCode)
        .Doc("For purchases and subscriptions alike.", {"code"})
        .Static("TransChatConnectFailedCode", &TransChatConnectFailedCode)
        .Doc(
            "The `ChatConnectedFailedCode` of a failed chat connection's Java code; 30001 (disconnected) for one it "
            "does not list.",
            {"code"})
        .Static("TransChatDisconnectCode", &TransChatDisconnectCode)
        .Doc("The `ChatDisconnectedCode` of a chat disconnection's Java code; 10000 for one it does not list.",
             {"code"})
        .Static("TransChatQueryFailedCode", &TransChatQueryFailedCode)
        .Doc("The unified code of a failed chat query's Java code; 10000 for one it does not list.", {"code"})
        .Static("TransSendFailedCode", &TransSendFailedCode)
        .Doc(
            "The `ChatSendFailedCode` of a failed chat send's Java code; 50003 (send failed) for one it does not list.",
            {"code"})
        .Static("TransJoinWorldFailedCode", &TransJoinWorldFailedCode)
        .Doc("The `ChatWorldRoomCode` of a failure to join the world room; 10000 for a Java code it does not list.",
             {"code"})
        .Static("TransQueryWorldRoomListFailedCode", &TransQueryWorldRoomListFailedCode)
        .Doc("The unified code of a failed world room list's Java code; 10000 for one it does not list.", {"code"})
        .Static("TransUploadLoganFailedCode", &TransUploadLoganFailedCode)
        .Doc("The `UploadLoganFailedCode` of a failed log upload's Java code; 10000 for one it does not list.",
             {"code"})
        .Static("TransSendContactUsEmailFailedCode", &TransSendContactUsEmailFailedCode)
        .Doc("The unified code of a failed support mail's Java code; 10000 for one it does not list.", {"code"})
        .Static("TransCreateTransferCodeFailedCode", &TransCreateTransferCodeFailedCode)
        .Doc("Passes an unlisted code on unchanged.", {"code"})
        .Static("TransGoogleGamesFailedCode", &TransGoogleGamesFailedCode)
        .Doc("The unified code of a failed games-service request's Java code; 10000 for one it does not list.",
             {"code"})
        .Static("TransUploadFileFailedCode", &TransUploadFileFailedCode)
        .Doc("The unified code of a failed file upload's Java code; 10000 for one it does not list.", {"code"})
        .Static("TransAllowSellStateFailedCode", &TransAllowSellStateFailedCode)
        .Doc(
            "The unified code of a failed allow-sell or mail state request's Java code; 10000 for one it does not "
            "list.",
            {"code"})
        .Static("TransGetAuthTokenFailedCode", &TransGetAuthTokenFailedCode)
        .Doc(
            "The unified code of a failed web token request's Java code, as an upload's; 10000 for one it does not "
            "list.",
            {"code"});
}
KILN_CLASS(TransFailedCodeUtils);

}  // namespace zib::ZEPH::Scripts::Android::Utils
