/*
 * Describes the two core receivers and the login record to the engine's reflection, and turns a
 * login answer into the dictionary that the game gets. The content is parsed into a
 * `ZephLoginInfo`, whose "extra" is a JSON text of its own and is parsed in a second step.
 * Transfer code logins take the same path.
 */
#include "sdk/ios/sdk_receiver.h"

#include "platform/reflect/class.h"

namespace zib::sdk::ios {

using kiln::Class;

void ZEPHSDKiOSAPI::Describe(Class<ZEPHSDKiOSAPI>& type) {
    type.Summary("The iOS SDK's calls, and the object that receives their answers.");
}
// Names `kiln::Behaviour` as the base because a receiver is added to an object as a component; the
// plain record below names none.
KILN_CLASS(ZEPHSDKiOSAPI, kiln::Behaviour);

void ZephPublicActionDefine::Describe(Class<ZephPublicActionDefine>& type) {
    type.Summary("The public notices of the platform SDK on iOS, each a callback that a feature sets.");
}
KILN_CLASS(ZephPublicActionDefine, kiln::Behaviour);

// The names given here are the JSON members that `ParseContent` looks for, so they must match the
// native side's spelling.
void ZephLoginInfo::Describe(Class<ZephLoginInfo>& type) {
    type.Summary("A login answer.")
        .StoredField("aid", &ZephLoginInfo::aid)
        .Doc("The SDK's account id.")
        .StoredField("token", &ZephLoginInfo::token)
        .Doc("The account's sign-in token, for the game server to check.")
        .StoredField("uname", &ZephLoginInfo::uname)
        .Doc("The account's user name.")
        .StoredField("gid", &ZephLoginInfo::gid)
        .Doc("The account's global id, the same for every game of the maker.")
        .StoredField("adultState", &ZephLoginInfo::adultState)
        .Doc("The age check's standing, an `EnumAgeState`; -2 when there is no account.")
        .StoredField("channel", &ZephLoginInfo::channel)
        .Doc("The channel that the account signed in with, a `LoginChannel`.")
        .StoredField("success", &ZephLoginInfo::success)
        .Doc("True when the SDK did what was asked.")
        .StoredField("code", &ZephLoginInfo::code)
        .Doc("The SDK's code: 20000 on success, else an `ErrorCode`.")
        .StoredField("extra", &ZephLoginInfo::extra)
        .Doc("The signed-in channel's user as JSON text: a `ZephChannelUserInfo`.")
        .StoredField("msg", &ZephLoginInfo::msg)
        .Doc("The SDK's message, empty or nil on success.");
}
KILN_CLASS(ZephLoginInfo);

namespace {

std::string OrEmpty(const std::optional<std::string>& text) {
    return text.value_or("");
}

}  // namespace

StatusDictionary ZephLoginDataModel::OnProcessLoginReslut(const std::optional<std::string>& content) const {
    // Throws for a content that is no JSON object. An answer without "success" counts as failed,
    // since the flag starts as false.
    const auto login = ParseContent<ZephLoginInfo>(content);
    // A missing or empty "extra" is a user without texts.
    const ZephChannelUserInfo user = login.success && login.extra && !login.extra->empty()
                                         ? ParseContent<ZephChannelUserInfo>(login.extra)
                                         : ZephChannelUserInfo();
    // On failure the account texts are blanked even if the SDK sent some, so no token from a
    // failed login gets through.
    const auto text = [&](const std::optional<std::string>& field) { return login.success ? OrEmpty(field) : ""; };
    // Every key is present in both cases. `adultState`, `channel` and `code` pass through even on
    // failure, but the SDK's own message gives way to "login fail".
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
