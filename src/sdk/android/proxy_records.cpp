#include "sdk/android/proxy_records.h"

#include "platform/reflect/class.h"

namespace zib::sdk {

using kiln::Class;

void ResultData::Describe(Class<ResultData>& type) {
    type.Summary("The outcome of a games-service request.")
        .StoredField("success", &ResultData::success)
        .StoredField("code", &ResultData::code)
        .StoredField("msg", &ResultData::msg);
}
KILN_CLASS(ResultData);

void MyResult::Describe(Class<MyResult>& type) {
    type.Summary("An achievement query's outcome: the games result with the SDK's text.")
        .StoredField("success", &MyResult::success)
        .StoredField("code", &MyResult::code)
        .StoredField("msg", &MyResult::msg)
        .StoredField("data", &MyResult::data);
}
KILN_CLASS(MyResult);

void TransferCodeResult::Describe(Class<TransferCodeResult>& type) {
    type.Summary("What the SDK answers to a request for an account transfer code, on Android.")
        .StoredField("success", &TransferCodeResult::success)
        .StoredField("code", &TransferCodeResult::code)
        .StoredField("msg", &TransferCodeResult::msg)
        .StoredField("transferCode", &TransferCodeResult::transferCode);
}
KILN_CLASS(TransferCodeResult);

void AllowSellStateResult::Describe(Class<AllowSellStateResult>& type) {
    type.Summary("Whether selling to this player is allowed, as the SDK answers it, on Android.")
        .StoredField("success", &AllowSellStateResult::success)
        .StoredField("msg", &AllowSellStateResult::msg)
        .StoredField("code", &AllowSellStateResult::code)
        .StoredField("allowSell", &AllowSellStateResult::allowSell);
}
KILN_CLASS(AllowSellStateResult);

void AllowSellSetResult::Describe(Class<AllowSellSetResult>& type) {
    type.Summary("What the SDK answers to setting whether selling is allowed, on Android.")
        .StoredField("success", &AllowSellSetResult::success)
        .StoredField("msg", &AllowSellSetResult::msg)
        .StoredField("code", &AllowSellSetResult::code);
}
KILN_CLASS(AllowSellSetResult);

void MailStateResult::Describe(Class<MailStateResult>& type) {
    type.Summary("Whether the account's mail is bound and verified, as the SDK answers it, on Android.")
        .StoredField("success", &MailStateResult::success)
        .StoredField("msg", &MailStateResult::msg)
        .StoredField("code", &MailStateResult::code)
        .StoredField("allowMail", &MailStateResult::allowMail);
}
KILN_CLASS(MailStateResult);

void WebAuthTokenResult::Describe(Class<WebAuthTokenResult>& type) {
    type.Summary("What the SDK answers to a request for a token that signs in to the web, on Android.")
        .StoredField("success", &WebAuthTokenResult::success)
        .StoredField("msg", &WebAuthTokenResult::msg)
        .StoredField("code", &WebAuthTokenResult::code)
        .StoredField("webAuthToken", &WebAuthTokenResult::webAuthToken);
}
KILN_CLASS(WebAuthTokenResult);

void TransferNotice::Describe(Class<TransferNotice>& type) {
    type.Summary("Another device took the account over.").StoredField("sdkAccountId", &TransferNotice::sdkAccountId);
}
KILN_CLASS(TransferNotice);

void UploadResult::Describe(Class<UploadResult>& type) {
    type.Summary("What the SDK answers to an upload, on Android.")
        .StoredField("success", &UploadResult::success)
        .StoredField("code", &UploadResult::code)
        .StoredField("msg", &UploadResult::msg)
        .StoredField("downloadURL", &UploadResult::downloadURL);
}
KILN_CLASS(UploadResult);

}  // namespace zib::sdk
