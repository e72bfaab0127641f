/*
 * Registers the stored fields of the records that proxies hand on as JSON. Each Describe pairs a
 * field name with a member and its documentation, and the generic JSON writer works from that list
 * instead of code for each record. The names given here are therefore the keys a script reads, and
 * the order of the calls is the order of the fields. A new member has to be added both to the
 * struct and to its Describe, or it will not be among the registered fields.
 */
#include "sdk/android/proxy_records.h"

#include "platform/reflect/class.h"

namespace zib::sdk {

using kiln::Class;

// Registers success, code and msg in that order; some records below put msg before code, so the
// lists can't be swapped for one another.
void ResultData::Describe(Class<ResultData>& type) {
    type.Summary("The outcome of a games-service request.")
        .StoredField("success", &ResultData::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("code", &ResultData::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("msg", &ResultData::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.");
}
KILN_CLASS(ResultData);

// The struct doesn't derive from ResultData, so the three common fields are registered again here,
// with data after them. A change to the common fields has to be made in both places.
void MyResult::Describe(Class<MyResult>& type) {
    type.Summary("An achievement query's outcome: the games result with the SDK's text.")
        .StoredField("success", &MyResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("code", &MyResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("msg", &MyResult::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.")
        .StoredField("data", &MyResult::data)
        .Doc("The achievements as the SDK's JSON text.");
}
KILN_CLASS(MyResult);

// The member transferCode has no initial value, unlike webAuthToken and downloadURL, which start
// as "". A record whose maker leaves it alone therefore holds null, and the empty text on failure
// has to be set by whoever fills the record.
void TransferCodeResult::Describe(Class<TransferCodeResult>& type) {
    type.Summary("What the SDK answers to a request for an account transfer code, on Android.")
        .StoredField("success", &TransferCodeResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("code", &TransferCodeResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("msg", &TransferCodeResult::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.")
        .StoredField("transferCode", &TransferCodeResult::transferCode)
        .Doc("The code that moves the account to another device; empty on failure.");
}
KILN_CLASS(TransferCodeResult);

// Here msg comes before code, matching the order of the members in the struct. The number
// allowSell starts at 0, which is also its value on failure, so a reader needs success beside it
// to tell what a 0 means.
void AllowSellStateResult::Describe(Class<AllowSellStateResult>& type) {
    type.Summary("Whether selling to this player is allowed, as the SDK answers it, on Android.")
        .StoredField("success", &AllowSellStateResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("msg", &AllowSellStateResult::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.")
        .StoredField("code", &AllowSellStateResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("allowSell", &AllowSellStateResult::allowSell)
        .Doc("The allow-sell state as the SDK numbers it; 0 on failure.");
}
KILN_CLASS(AllowSellStateResult);

// The same leading fields as AllowSellStateResult but without allowSell: setting the state reports
// whether it worked and doesn't repeat the state.
void AllowSellSetResult::Describe(Class<AllowSellSetResult>& type) {
    type.Summary("What the SDK answers to setting whether selling is allowed, on Android.")
        .StoredField("success", &AllowSellSetResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("msg", &AllowSellSetResult::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.")
        .StoredField("code", &AllowSellSetResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.");
}
KILN_CLASS(AllowSellSetResult);

// Laid out like AllowSellStateResult, with allowMail as the last field. It is registered as a
// number and not a flag, so values other than 0 and 1 would come through unchanged.
void MailStateResult::Describe(Class<MailStateResult>& type) {
    type.Summary("Whether the account's mail is bound and verified, as the SDK answers it, on Android.")
        .StoredField("success", &MailStateResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("msg", &MailStateResult::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.")
        .StoredField("code", &MailStateResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("allowMail", &MailStateResult::allowMail)
        .Doc("The mail state as the SDK numbers it; 0 on failure.");
}
KILN_CLASS(MailStateResult);

// Both msg and webAuthToken start as empty text, so a record that was never filled in has no null
// among its fields.
void WebAuthTokenResult::Describe(Class<WebAuthTokenResult>& type) {
    type.Summary("What the SDK answers to a request for a token that signs in to the web, on Android.")
        .StoredField("success", &WebAuthTokenResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("msg", &WebAuthTokenResult::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.")
        .StoredField("code", &WebAuthTokenResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("webAuthToken", &WebAuthTokenResult::webAuthToken)
        .Doc("The token that signs the player in on the web; empty on failure.");
}
KILN_CLASS(WebAuthTokenResult);

// An announcement and not the answer to a request, hence no success, code or msg. Its one field
// starts as empty text.
void TransferNotice::Describe(Class<TransferNotice>& type) {
    type.Summary("Another device took the account over.")
        .StoredField("sdkAccountId", &TransferNotice::sdkAccountId)
        .Doc("The SDK's id of the account that was taken over.");
}
KILN_CLASS(TransferNotice);

// Follows the order of ResultData, code before msg, and adds downloadURL. Only downloadURL starts
// as empty text; msg is null until it is set.
void UploadResult::Describe(Class<UploadResult>& type) {
    type.Summary("What the SDK answers to an upload, on Android.")
        .StoredField("success", &UploadResult::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("code", &UploadResult::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("msg", &UploadResult::msg)
        .Doc("The SDK's message: \"success\" or what went wrong.")
        .StoredField("downloadURL", &UploadResult::downloadURL)
        .Doc("Where the uploaded file can be downloaded; empty on failure.");
}
KILN_CLASS(UploadResult);

}  // namespace zib::sdk
