#include <future>
#include <regex>

#include "platform/reflect/json.h"
#include "platform/scene/world.h"
#include "sdk/filter/trie_filter.h"
#include "sdk/ios/action_listener_util.h"
#include "sdk/ios/feature_receivers.h"
#include "sdk/ios/sdk_receiver.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using namespace ios;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Receivers live for the process, so each test starts from fresh objects of its own.
class Ios : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Remake<ZephRemoteConfigiOSAPI>();
        Remake<ZEPHiOSGameCenterService>();
        Remake<ZephWrodFilterApi>();
        Remake<ZephAiHelpIosApi>();
        Remake<ZephLogIosApi>();
        Remake<ZephActionListenerUtil>();
        Remake<ZephContactsApi>();
    }

    /// Delivers a message as the native side does: to the object of that name, by the method's name.
    template <class Receiver>
    static void Send(std::string_view method, const std::string& message) {
        const Handle<GameObject> object = World::Find(Receiver::Instance().GetGameObject().Name());
        ASSERT_TRUE(object);
        const Value arguments[] = {Value(message)};
        object->SendMessage(method, arguments);
    }

    static std::string Message(int32_t code, const Value& content, std::string_view codeMember = "command") {
        return ToJson(Value(Table::NewMap({{std::string(codeMember), code}, {"content", content}})));
    }

    template <class Receiver>
    static void Remake() {
        DestroyImmediate(Receiver::Instance().GetGameObject());
    }
};

TEST_F(Ios, AReceiverIsOneComponentOnAnObjectNamedByAFreshIdentifierThatOutlivesScenes) {
    ZephWrodFilterApi& first = ZephWrodFilterApi::Instance();
    EXPECT_EQ(&ZephWrodFilterApi::Instance(), &first);
    const std::string name = first.GetGameObject().Name();
    EXPECT_TRUE(
        std::regex_match(name, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << name;
    EXPECT_NE(ZephRemoteConfigiOSAPI::Instance().GetGameObject().Name(), name);
    Remake<ZephWrodFilterApi>();
    EXPECT_NE(ZephWrodFilterApi::Instance().GetGameObject().Name(), name);
    EXPECT_FALSE(World::Find(name));
}

TEST_F(Ios, ABrokenOrUnknownMessageIsLoggedAndDroppedAndTheNextOneIsAnswered) {
    std::vector<std::string> heard;
    ZephRemoteConfigiOSAPI& remote = ZephRemoteConfigiOSAPI::Instance();
    remote.SetConfigUpdateListener([&](const Text& update) { heard.push_back(update.value_or("null")); });
    constexpr char kMethod[] = "OnReceivedRemoteConfigMessage";
    Send<ZephRemoteConfigiOSAPI>(kMethod, "{\"command\": 3, ");
    Send<ZephRemoteConfigiOSAPI>(kMethod, R"({"content": "no code"})");
    Send<ZephRemoteConfigiOSAPI>(kMethod, Message(4, "unknown"));
    Send<ZephRemoteConfigiOSAPI>(kMethod, Message(3, "updated"));
    Send<ZephRemoteConfigiOSAPI>(kMethod, Message(3, Value()));
    EXPECT_THAT(heard, ElementsAre("updated", "null"));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(Ios, OneShotCallbacksAreTakenOutBeforeTheyRunSoThatARequestMadeInOneIsKept) {
    ZephRemoteConfigiOSAPI& remote = ZephRemoteConfigiOSAPI::Instance();
    std::vector<std::string> heard;
    remote.FetchAsync(0, [&](const Text& answer) {
        heard.push_back("first " + answer.value_or(""));
        remote.FetchAsync(0, [&](const Text& again) { heard.push_back("retry " + again.value_or("")); });
    });
    remote.ActivateAsync([&](const Text& answer) { heard.push_back("activate " + answer.value_or("")); });
    for (const char* answer : {"a", "b", "c"})
        Send<ZephRemoteConfigiOSAPI>("OnReceivedRemoteConfigMessage", Message(0, answer));
    Send<ZephRemoteConfigiOSAPI>("OnReceivedRemoteConfigMessage", Message(1, "x"));
    Send<ZephRemoteConfigiOSAPI>("OnReceivedRemoteConfigMessage", Message(1, "y"));
    EXPECT_THAT(heard, ElementsAre("first a", "retry b", "activate x"));
    EXPECT_EQ(remote.GetStringValue("key"), "");
    EXPECT_FALSE(remote.GetBoolValue("key"));
    EXPECT_EQ(remote.GetLongValue("key"), 0);
}

TEST_F(Ios, BufferedNoticesKeepOnlyTheLatestUntilTheirListenerIsSet) {
    ZephRemoteConfigiOSAPI& remote = ZephRemoteConfigiOSAPI::Instance();
    ZephAiHelpIosApi& support = ZephAiHelpIosApi::Instance();
    for (const char* update : {"u1", "u2"})
        Send<ZephRemoteConfigiOSAPI>("OnReceivedRemoteConfigMessage", Message(3, update));
    for (const char* count : {"3", "5"}) Send<ZephAiHelpIosApi>("OnReceivedAiHelpMessage", Message(1, count));
    Send<ZephAiHelpIosApi>("OnReceivedAiHelpMessage", Message(2, "pushed"));
    std::vector<std::string> heard;
    const auto hear = [&](std::string what) { heard.push_back(std::move(what)); };
    remote.SetConfigUpdateListener([&](const Text& update) { hear("update " + update.value_or("")); });
    support.SetAiHelpUnreadMessageCountPollingListener([&](int32_t count) { hear(Format("unread {0}", count)); });
    support.SetAiHelpPushMessageListener([&](const Text& push) { hear("push " + push.value_or("")); });
    EXPECT_THAT(heard, ElementsAre("update u2", "unread 5", "push pushed"));
    // Handed over once: the buffers are empty now.
    heard.clear();
    remote.SetConfigUpdateListener([&](const Text& update) { hear("again " + update.value_or("")); });
    support.SetAiHelpUnreadMessageCountPollingListener([&](int32_t count) { hear(Format("again {0}", count)); });
    EXPECT_THAT(heard, IsEmpty());
    Send<ZephAiHelpIosApi>("OnReceivedAiHelpMessage", Message(1, "7"));
    EXPECT_THAT(heard, ElementsAre("again 7"));

    // A count of 0 with no listener leaves nothing to hand over.
    Remake<ZephAiHelpIosApi>();
    Send<ZephAiHelpIosApi>("OnReceivedAiHelpMessage", Message(1, "0"));
    heard.clear();
    ZephAiHelpIosApi::Instance().SetAiHelpUnreadMessageCountPollingListener([&](int32_t) { hear("called"); });
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ios, GameCenterAnswersReachTheLatestRequestOfTheirKind) {
    ZEPHiOSGameCenterService& games = ZEPHiOSGameCenterService::Instance();
    std::vector<std::string> heard;
    const auto as = [&](std::string name) {
        return [&heard, name](const Text& answer) { heard.push_back(name + " " + answer.value_or("")); };
    };
    games.UnlockAchievement("a", as("unlock"));
    games.UploadAchievement("a", 50, as("upload"));
    games.ShowLeaderBoard("b", LeaderBoardTimeSpan::TimeSpanDaily, LeaderBoardPlayerScope::CollectionFriends,
                          as("open board"), [&] { heard.push_back("closed board"); });
    games.QueryAchievementInfo("c", as("query"));
    for (int32_t code : {3, 3, 1, 2, 2, 6, 0, 5, 7}) {
        Send<ZEPHiOSGameCenterService>("OnReceivedGameCenterMessage", Message(code, Format("{0}", code)));
    }
    EXPECT_THAT(heard, ElementsAre("upload 3", "open board 1", "closed board", "query 6"));
}

TEST_F(Ios, ALogUploadResultEndsTheUpload) {
    ZephLogIosApi& upload = ZephLogIosApi::Instance();
    std::vector<std::string> heard;
    const auto start = [&] {
        upload._progressAction = [&](int64_t done, int64_t total) { heard.push_back(Format("{0}/{1}", done, total)); };
        upload._completeAction = [&](const StatusDictionary& result) { heard.push_back(RecordToJson(Value(result))); };
    };
    start();
    constexpr char kMethod[] = "OnReceivedLogMessage";
    Send<ZephLogIosApi>(kMethod, Message(0, R"({"total": 10, "uploadSize": 4})"));
    Send<ZephLogIosApi>(kMethod, Message(1, R"({"success": false, "code": 10011, "msg": "net"})"));
    Send<ZephLogIosApi>(kMethod, Message(0, R"({"total": 10, "uploadSize": 10})"));
    start();
    Send<ZephLogIosApi>(kMethod, Message(1, R"({"success": true, "code": 5})"));
    EXPECT_THAT(heard, ElementsAre("4/10", R"({"success":false,"msg":"net","code":10011})",
                                   R"({"success":true,"msg":null,"code":20000})"));
}

TEST_F(Ios, InjectedWordListsFilterAsTheAndroidDeliveriesDo) {
    TrieFilter filter;
    std::promise<void> applied;
    ZephWrodFilterApi::Instance().InitWordFilter([&](int32_t dataType, int32_t opType, const Text& data) {
        filter.Deliver(dataType, opType, data, [&] { applied.set_value(); });
    });
    const std::string fullSet = ToJson(Value(Table::NewMap({{"black_words", "bad"}, {"grey_words", "cat"}})));
    constexpr char kMethod[] = "OnReceivedWordFilterMessage";
    Send<ZephWrodFilterApi>(kMethod, Message(1, R"({"dataType": 1, "actionType": 1, "data": "ugly"})"));
    Send<ZephWrodFilterApi>(kMethod, Message(0, ToJson(Value(Table::NewMap({{"data", fullSet}})))));
    applied.get_future().get();
    EXPECT_EQ(filter.ReplaceWord("bad cat ugly"), "*** *** ****");
}

TEST_F(Ios, TheListenerTableAnswersInTheOrderAsked) {
    ZephActionListenerUtil& table = ZephActionListenerUtil::Instance();
    std::vector<std::string> heard;
    for (const char* name : {"first", "second"}) {
        table.AddActonListener(ActionKeyEnum::GameZephServerRequest,
                               [&heard, name](const Text& answer) { heard.push_back(name + (": " + *answer)); });
    }
    for (const char* answer : {"a", "b"}) table.GetActonListener(ActionKeyEnum::GameZephServerRequest)(answer);
    EXPECT_FALSE(table.GetActonListener(ActionKeyEnum::GameZephServerRequest));
    EXPECT_THAT(heard, ElementsAre("first: a", "second: b"));
}

TEST_F(Ios, ListsFlattenIntoOneText) {
    EXPECT_EQ(CommonUtil::CoverArrayToString(std::vector<std::string>{"x", "y"}), "x|y|");
    EXPECT_EQ(CommonUtil::CoverArrayToString(std::vector<std::string>{}), "");
    EXPECT_EQ(CommonUtil::CoverArrayToString(std::nullopt), "");
    EXPECT_EQ(CommonUtil::CoverDictionaryToString(OrderedMap<std::string, Value>{{"k", 1}, {"v", "w"}}), "k&1|v&w|");
    ZephAiHelpIosApi::Instance().ShowFaq("me", "1", std::vector<std::string>{"x", "y"}, std::nullopt);
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"!!! showFaq", "!!! tagsStr  x|y|", "!!! customDataStr  "}));
}

TEST_F(Ios, LoginAnswersBecomeTheLoginDictionary) {
    const auto login = [](const std::string& content) {
        return RecordToJson(Value(ZephLoginDataModel().OnProcessLoginReslut(content)));
    };
    const std::string emptyExtra = R"("extra":{"channelUserFirstName":"","channelUserLastName":"","channelUserId":"",)"
                                   R"("channelUserName":"","channelUserIconUrl":"","privacyInfo":""})";
    EXPECT_EQ(login(R"({"aid": "1", "token": "t", "uname": "u", "gid": "g", "adultState": 2, "channel": 3,
                        "success": false, "code": 10004, "extra": "{\"channelUserId\": \"c\"}", "msg": "m"})"),
              R"({"aid":"","gid":"","token":"","uname":"","adultState":2,"channel":3,"success":false,"code":10004,)"
              R"("msg":"login fail",)" +
                  emptyExtra + "}");
    EXPECT_EQ(login(R"({"aid": "1", "uname": "u", "success": true, "code": 20000,
                        "extra": "{\"channelUserId\": \"c\", \"channelUserName\": \"n\", \"privacyInfo\": \"\"}"})"),
              R"({"aid":"1","gid":"","token":"","uname":"u","adultState":0,"channel":0,"success":true,"code":20000,)"
              R"("msg":"","extra":{"channelUserFirstName":"","channelUserLastName":"","channelUserId":"c",)"
              R"("channelUserName":"n","channelUserIconUrl":"","privacyInfo":""}})");
    // Without an "extra", the user's texts are empty.
    EXPECT_EQ(ZephTransferDataModel().OnProcessTransferCodeLogin(R"({"success": true})")["extra"]["privacyInfo"], "");
    EXPECT_THROW(ZephLoginDataModel().OnProcessLoginReslut(std::nullopt), FormatError);
    EXPECT_EQ(static_cast<int32_t>(ZEPHSDKiOSAPI::Command::zeph_web_close), 43);
    EXPECT_EQ(static_cast<int32_t>(ZEPHSDKiOSAPI::Command::web_pay_goods_list), 61);
    EXPECT_EQ(ZEPHSDKiOSAPI::Instance()._delayOpenAppInfo, "");
}

TEST_F(Ios, ContactsAnswersReachTheirListenersOrTheLatestRequest) {
    ZephContactsApi& contacts = ZephContactsApi::Instance();
    std::vector<std::string> heard;
    const auto as = [&](std::string name) {
        return [&heard, name](const Text& answer) { heard.push_back(name + " " + answer.value_or("")); };
    };
    contacts.SetContactsFriendsCloseListener([&] { heard.push_back("closed"); });
    contacts.SetContactsFriendsClickListener(as("click"));
    contacts.SendVerifyCode("1", "cn", as("sent"));
    contacts.RequestContactsPermission([&](bool granted) { heard.push_back(granted ? "granted" : "denied"); });
    constexpr char kMethod[] = "OnReceivedContactsMessage";
    for (int32_t code : {0, 0, 1, 2, 2, 4, 4, 9}) Send<ZephContactsApi>(kMethod, Message(code, Format("{0}", code)));
    Send<ZephContactsApi>(kMethod, Message(8, R"({"result": true})"));
    Send<ZephContactsApi>(kMethod, Message(8, R"({"result": false})"));
    EXPECT_THAT(heard, ElementsAre("closed", "closed", "click 2", "click 2", "sent 4", "granted"));
    EXPECT_EQ(contacts.ShowContactsFriends(true, nullptr, nullptr, nullptr, "title"), 10008);
    EXPECT_EQ(contacts.CheckContactsPermissionStatus(), 0);
    EXPECT_EQ(contacts.GetUserContactsInfo(), "");
}

}  // namespace
}  // namespace zib::sdk::test
