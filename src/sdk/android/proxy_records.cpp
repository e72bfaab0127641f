#include "sdk/android/proxy_records.h"

#include "platform/reflect/class.h"

namespace zib::sdk {

using kiln::Class;

void GamesResult::Describe(Class<GamesResult>& type) {
    type.StoredField("success", &GamesResult::success)
        .StoredField("code", &GamesResult::code)
        .StoredField("msg", &GamesResult::msg);
}
KILN_CLASS(GamesResult);

void AchievementQueryResult::Describe(Class<AchievementQueryResult>& type) {
    type.StoredField("success", &AchievementQueryResult::success)
        .StoredField("code", &AchievementQueryResult::code)
        .StoredField("msg", &AchievementQueryResult::msg)
        .StoredField("data", &AchievementQueryResult::data);
}
KILN_CLASS(AchievementQueryResult);

void TransferCodeResult::Describe(Class<TransferCodeResult>& type) {
    type.StoredField("success", &TransferCodeResult::success)
        .StoredField("code", &TransferCodeResult::code)
        .StoredField("msg", &TransferCodeResult::msg)
        .StoredField("transferCode", &TransferCodeResult::transferCode);
}
KILN_CLASS(TransferCodeResult);

void AllowSellStateResult::Describe(Class<AllowSellStateResult>& type) {
    type.StoredField("success", &AllowSellStateResult::success)
        .StoredField("msg", &AllowSellStateResult::msg)
        .StoredField("code", &AllowSellStateResult::code)
        .StoredField("allowSell", &AllowSellStateResult::allowSell);
}
KILN_CLASS(AllowSellStateResult);

void AllowSellSetResult::Describe(Class<AllowSellSetResult>& type) {
    type.StoredField("success", &AllowSellSetResult::success)
        .StoredField("msg", &AllowSellSetResult::msg)
        .StoredField("code", &AllowSellSetResult::code);
}
KILN_CLASS(AllowSellSetResult);

void MailStateResult::Describe(Class<MailStateResult>& type) {
    type.StoredField("success", &MailStateResult::success)
        .StoredField("msg", &MailStateResult::msg)
        .StoredField("code", &MailStateResult::code)
        .StoredField("allowMail", &MailStateResult::allowMail);
}
KILN_CLASS(MailStateResult);

void WebAuthTokenResult::Describe(Class<WebAuthTokenResult>& type) {
    type.StoredField("success", &WebAuthTokenResult::success)
        .StoredField("msg", &WebAuthTokenResult::msg)
        .StoredField("code", &WebAuthTokenResult::code)
        .StoredField("webAuthToken", &WebAuthTokenResult::webAuthToken);
}
KILN_CLASS(WebAuthTokenResult);

void TransferNotice::Describe(Class<TransferNotice>& type) {
    type.StoredField("sdkAccountId", &TransferNotice::sdkAccountId);
}
KILN_CLASS(TransferNotice);

void UploadResult::Describe(Class<UploadResult>& type) {
    type.StoredField("success", &UploadResult::success)
        .StoredField("code", &UploadResult::code)
        .StoredField("msg", &UploadResult::msg)
        .StoredField("downloadURL", &UploadResult::downloadURL);
}
KILN_CLASS(UploadResult);

}  // namespace zib::sdk
