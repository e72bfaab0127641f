#include "sdk/ios/sdk_receiver.h"

#include "platform/reflect/class.h"

namespace zib::sdk::ios {

using kiln::Class;

void ZEPHSDKiOSAPI::Describe(Class<ZEPHSDKiOSAPI>& type) {
    type.Summary("The iOS SDK's calls, and the object that receives their answers.");
}
KILN_CLASS(ZEPHSDKiOSAPI, kiln::Behaviour);

void ZephPublicActionDefine::Describe(Class<ZephPublicActionDefine>& type) {
    type.Summary("The public notices of the platform SDK on iOS, each a callback that a feature sets.");
}
KILN_CLASS(ZephPublicActionDefine, kiln::Behaviour);

void ZephLoginInfo::Describe(Class<ZephLoginInfo>& type) {
    type.Summary("A login answer.")
        .StoredField("aid", &ZephLoginInfo::aid)
        .StoredField("token", &ZephLoginInfo::token)
        .StoredField("uname", &ZephLoginInfo::uname)
        .StoredField("gid", &ZephLoginInfo::gid)
        .StoredField("adultState", &ZephLoginInfo::adultState)
        .StoredField("channel", &ZephLoginInfo::channel)
        .StoredField("success", &ZephLoginInfo::success)
        .StoredField("code", &ZephLoginInfo::code)
        .StoredField("extra", &ZephLoginInfo::extra)
        .StoredField("msg", &ZephLoginInfo::msg);
}
KILN_CLASS(ZephLoginInfo);

namespace {

std::string OrEmpty(const std::optional<std::string>& text) {
    return text.value_or("");
}

}  // namespace

StatusDictionary ZephLoginDataModel::OnProcessLoginReslut(const std::optional<std::string>& content) const {
    const auto login = ParseContent<ZephLoginInfo>(content);
    // A missing or empty "extra" is a user without texts.
    const ZephChannelUserInfo user = login.success && login.extra && !login.extra->empty()
                                         ? ParseContent<ZephChannelUserInfo>(login.extra)
                                         : ZephChannelUserInfo();
    const auto text = [&](const std::optional<std::string>& field) { return login.success ? OrEmpty(field) : ""; };
    return kiln::Table::NewMap({
        {"aid", text(login.aid)},
        {"gid", text(login.gid)},
        {"token", text(login.token)},
        {"uname", text(login.uname)},
        {"adultState", login.adultState},
        {"channel", login.channel},
        {"success", login.success},
        {"code", login.code},
        {"msg", login.success ? OrEmpty(login.msg) : "login fail"},
        {"extra", kiln::Table::NewMap({{"channelUserFirstName", OrEmpty(user.channelUserFirstName)},
                                       {"channelUserLastName", OrEmpty(user.channelUserLastName)},
                                       {"channelUserId", OrEmpty(user.channelUserId)},
                                       {"channelUserName", OrEmpty(user.channelUserName)},
                                       {"channelUserIconUrl", OrEmpty(user.channelUserIconUrl)},
                                       {"privacyInfo", OrEmpty(user.privacyInfo)}})},
    });
}

}  // namespace zib::sdk::ios
