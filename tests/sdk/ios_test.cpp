/*
 * Feeds the iOS receivers the JSON messages the native side would send and checks what reaches the
 * callbacks. A typical test registers listeners or makes requests, has Send deliver numbered
 * messages to the receiver's scene object, and compares the strings its callbacks appended to a
 * local list, so both content and order count. Message wraps a code and a content for most
 * receivers, while ChatMessage does so for chat under another key. The receivers are process-wide
 * singletons, so SetUp destroys the ones listed there and the next Instance() call builds a new
 * one. A few tests send nothing and check the converters and parsers directly.
 */
#include <future>
#include <regex>

#include "platform/reflect/json.h"
#include "platform/scene/world.h"
#include "sdk/filter/trie_filter.h"
#include "sdk/ios/action_listener_util.h"
#include "sdk/ios/chat_receiver.h"
#include "sdk/ios/feature_receivers.h"
#include "sdk/ios/sdk_receiver.h"
#include "sdk/ios/sdk_receiver_records.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using namespace ios;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// Receivers live for the process, so each test starts from fresh objects of its own.
class Ios : public SdkTest {
protected:
    // Callbacks in these tests capture the test's locals by reference. A receiver that kept one
    // past the end of its test would call into a dead stack frame, so a receiver that gains tests
    // with listeners or pending requests belongs in this list too.
    void SetUp() override {
        SdkTest::SetUp();
        Remake<ZephRemoteConfigiOSAPI>();
        Remake<ZEPHiOSGameCenterService>();
        Remake<ZephWrodFilterApi>();
        Remake<ZephAiHelpIosApi>();
        Remake<ZephLogIosApi>();
        Remake<ZephActionListenerUtil>();
        Remake<ZephContactsApi>();
        Remake<ZEPHChatSDKiOSAPI>();
    }

    /// Delivers a message as the native side does: to the object of that name, by the method's name.
    template <class Receiver>
    static void Send(std::string_view method, const std::string& message) {
        // Instance() builds the receiver if Remake has just destroyed it, so a message may be the
        // very first use of a receiver. Going through World::Find also checks that the object can
        // be reached by its name.
        const Handle<GameObject> object = World::Find(Receiver::Instance().GetGameObject().Name());
        // A failed ASSERT returns from Send only, and compiles only because Send returns void. The
        // calling test records the failure and carries on with its next line.
        ASSERT_TRUE(object);
        const Value arguments[] = {Value(message)};
        object->SendMessage(method, arguments);
    }

    // A content given as text stays a JSON string inside the outer JSON, so an object payload is
    // encoded twice: Message(0, "{}") gives {"command":0,"content":"{}"}. Passing Value() makes
    // the content null.
    static std::string Message(int32_t code, const Value& content, std::string_view codeMember = "command") {
        return ToJson(Value(Table::NewMap({{std::string(codeMember), code}, {"content", content}})));
    }

    // Destroys the current object at once and leaves creation to the next Instance() call. A
    // reference taken before this call no longer names the live receiver, so fetch it again
    // afterwards.
    template <class Receiver>
    static void Remake() {
        DestroyImmediate(Receiver::Instance().GetGameObject());
    }
};

// The pattern is that of a version 4 UUID: the third group starts with 4 and the fourth with 8, 9,
// a or b. Two receivers must differ in name, and so must a receiver and its replacement, or a
// message could land on the wrong object.
TEST_F(Ios, AReceiverIsOneComponentOnAnObjectNamedByAFreshIdentifierThatOutlivesScenes) {
    ZephWrodFilterApi& first = ZephWrodFilterApi::Instance();
    EXPECT_EQ(&ZephWrodFilterApi::Instance(), &first);
    // Copied into a string of its own because the object it comes from is destroyed below, while
    // the name is still needed to show that the lookup then fails.
    const std::string name(first.GetGameObject().Name());
    EXPECT_TRUE(
        std::regex_match(name, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << name;
    EXPECT_NE(ZephRemoteConfigiOSAPI::Instance().GetGameObject().Name(), name);
    Remake<ZephWrodFilterApi>();
    EXPECT_NE(ZephWrodFilterApi::Instance().GetGameObject().Name(), name);
    EXPECT_FALSE(World::Find(name));
}

// Of five messages, the first three are unusable: cut-off JSON, no code, and a code without a
// meaning here. Two errors are expected for them, so not every dropped message leaves an error.
// The last two prove that the receiver still works after the bad ones.
TEST_F(Ios, ABrokenOrUnknownMessageIsLoggedAndDroppedAndTheNextOneIsAnswered) {
    std::vector<std::string> heard;
    ZephRemoteConfigiOSAPI& remote = ZephRemoteConfigiOSAPI::Instance();
    remote.SetConfigUpdateListener([&](const Text& update) { heard.push_back(update.value_or("null")); });
    constexpr char kMethod[] = "OnReceivedRemoteConfigMessage";
    Send<ZephRemoteConfigiOSAPI>(kMethod, "{\"command\": 3, ");
    Send<ZephRemoteConfigiOSAPI>(kMethod, R"({"content": "no code"})");
    Send<ZephRemoteConfigiOSAPI>(kMethod, Message(4, "unknown"));
    Send<ZephRemoteConfigiOSAPI>(kMethod, Message(3, "updated"));
    // A null content is a valid update: the listener is still called, with an empty Text, which
    // the lambda turns into "null".
    Send<ZephRemoteConfigiOSAPI>(kMethod, Message(3, Value()));
    EXPECT_THAT(heard, ElementsAre("updated", "null"));
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

// Code 0 answers FetchAsync and code 1 answers ActivateAsync. Answer "a" runs the first callback,
// which registers the retry; "b" runs the retry; "c" finds nobody waiting. If the slot were
// cleared after the call instead of before it, the retry would be wiped and "b" lost. Likewise "x"
// uses up the activate callback and "y" is dropped.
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
    // The getters return plain defaults here, an empty text, false and 0, and none of the fetch
    // answers above changes that.
    EXPECT_EQ(remote.GetStringValue("key"), "");
    EXPECT_FALSE(remote.GetBoolValue("key"));
    EXPECT_EQ(remote.GetLongValue("key"), 0);
}

// The messages arrive before any listener exists. Each kind has a buffer for one notice, so "u2"
// replaces "u1" and 5 replaces 3, and setting the listener hands the kept notice over inside the
// setter call. The unread count travels as text and reaches its listener as a number.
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
    // Setting a second listener replaces the first and must not replay what was already delivered.
    // The later count of 7 is then heard once, by the replacement alone.
    remote.SetConfigUpdateListener([&](const Text& update) { hear("again " + update.value_or("")); });
    support.SetAiHelpUnreadMessageCountPollingListener([&](int32_t count) { hear(Format("again {0}", count)); });
    EXPECT_THAT(heard, IsEmpty());
    Send<ZephAiHelpIosApi>("OnReceivedAiHelpMessage", Message(1, "7"));
    EXPECT_THAT(heard, ElementsAre("again 7"));

    // A count of 0 with no listener leaves nothing to hand over.
    Remake<ZephAiHelpIosApi>();
    Send<ZephAiHelpIosApi>("OnReceivedAiHelpMessage", Message(1, "0"));
    heard.clear();
    // Instance() is called again instead of using the earlier reference, which belongs to the
    // receiver that Remake destroyed.
    ZephAiHelpIosApi::Instance().SetAiHelpUnreadMessageCountPollingListener([&](int32_t) { hear("called"); });
    EXPECT_THAT(heard, IsEmpty());
}

// Unlock and upload share the slot that code 3 answers, so the later upload replaces the unlock
// callback, which is never called. Opening a leaderboard fills two slots, one answered by code 1
// and one by code 2.
TEST_F(Ios, GameCenterAnswersReachTheLatestRequestOfTheirKind) {
    ZEPHiOSGameCenterService& games = ZEPHiOSGameCenterService::Instance();
    std::vector<std::string> heard;
    const auto as = [&](std::string name) {
        // The name is captured by value because the returned lambda outlives this call; the list
        // is captured by reference so that every callback writes to the same one.
        return [&heard, name](const Text& answer) { heard.push_back(name + " " + answer.value_or("")); };
    };
    games.UnlockAchievement("a", as("unlock"));
    games.UploadAchievement("a", 50, as("upload"));
    games.ShowLeaderBoard("b", LeaderBoardTimeSpan::TimeSpanDaily, LeaderBoardPlayerScope::CollectionFriends,
                          as("open board"), [&] { heard.push_back("closed board"); });
    games.QueryAchievementInfo("c", as("query"));
    // The repeated 3 and 2 show that a callback is used up by its first answer, and 0, 5 and 7
    // reach no callback of this test. Each content repeats its code, so the expected strings show
    // which message was heard.
    for (int32_t code : {3, 3, 1, 2, 2, 6, 0, 5, 7}) {
        Send<ZEPHiOSGameCenterService>("OnReceivedGameCenterMessage", Message(code, Format("{0}", code)));
    }
    EXPECT_THAT(heard, ElementsAre("upload 3", "open board 1", "closed board", "query 6"));
}

// Code 0 reports progress and code 1 the result. The first result drops both callbacks, so the
// 10/10 progress sent after it is not heard until start() sets them again.
TEST_F(Ios, ALogUploadResultEndsTheUpload) {
    ZephLogIosApi& upload = ZephLogIosApi::Instance();
    std::vector<std::string> heard;
    // Sets the two callback fields directly, in place of a real upload request. It has to run
    // before each round because a result clears them.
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
    // A failure keeps its own code and text. A success reports 20000 whatever code was sent, here
    // 5, and a missing text becomes null.
    EXPECT_THAT(heard, ElementsAre("4/10", R"({"success":false,"msg":"net","code":10011})",
                                   R"({"success":true,"msg":null,"code":20000})"));
}

// The single-word change is sent before the full set, and its word must still be masked at the
// end, so loading the set must not discard a change that came first. Code 1 carries a change with
// its types, and code 0 carries the whole set.
TEST_F(Ios, InjectedWordListsFilterAsTheAndroidDeliveriesDo) {
    const kiln::Ref<TrieFilter> made = kiln::Make<TrieFilter>();
    TrieFilter& filter = *made;
    // Lets the test wait for the filter, which may finish its work after Deliver returns. A
    // promise can be fulfilled once, and a second set_value throws, so the test relies on one
    // completion call for the two deliveries.
    std::promise<void> applied;
    ZephWrodFilterApi::Instance().InitWordFilter([&](int32_t dataType, int32_t opType, const Text& data) {
        filter.Deliver(dataType, opType, data, [&] { applied.set_value(); });
    });
    const std::string fullSet = ToJson(Value(Table::NewMap({{"black_words", "bad"}, {"grey_words", "cat"}})));
    constexpr char kMethod[] = "OnReceivedWordFilterMessage";
    Send<ZephWrodFilterApi>(kMethod, Message(1, R"({"dataType": 1, "actionType": 1, "data": "ugly"})"));
    // The set is encoded in layers: the word lists are JSON text under "data", which is itself
    // inside the JSON text used as content.
    Send<ZephWrodFilterApi>(kMethod, Message(0, ToJson(Value(Table::NewMap({{"data", fullSet}})))));
    applied.get_future().get();
    // Each masked word keeps its length, so "ugly" becomes four stars and "cat" three.
    EXPECT_EQ(filter.ReplaceWord("bad cat ugly"), "*** *** ****");
}

// Two listeners under one key form a queue instead of replacing each other. Each lookup takes the
// oldest out, so "a" goes to the first and "b" to the second, and a third lookup gives an empty
// function. A lookup therefore changes the table and must not be used just to test for presence.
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

// The separator follows every entry, including the last, so two items give "x|y|". A missing list
// and an empty one both give an empty text and cannot be told apart afterwards.
TEST_F(Ios, ListsFlattenIntoOneText) {
    EXPECT_EQ(CommonUtil::CoverArrayToString(std::vector<std::string>{"x", "y"}), "x|y|");
    EXPECT_EQ(CommonUtil::CoverArrayToString(std::vector<std::string>{}), "");
    EXPECT_EQ(CommonUtil::CoverArrayToString(std::nullopt), "");
    EXPECT_EQ(CommonUtil::CoverDictionaryToString(OrderedMap<std::string, Value>{{"k", 1}, {"v", "w"}}), "k&1|v&w|");
    ZephAiHelpIosApi::Instance().ShowFaq("me", "1", std::vector<std::string>{"x", "y"}, std::nullopt);
    // The custom data was missing, so its log line ends right after the label's two spaces. The
    // superset match allows for other lines in the log.
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"!!! showFaq", "!!! tagsStr  x|y|", "!!! customDataStr  "}));
}

// A failed login blanks the ids, token, name and extra even when the message supplies them, and
// its text becomes "login fail" instead of "m"; adultState, channel and code pass through. A
// successful one keeps what was sent and fills gaps with empty texts or 0. The "extra" member
// arrives as JSON text and leaves as a nested object.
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
    // Null content throws instead of turning into a failed login, so a caller has to be ready for
    // FormatError.
    EXPECT_THROW(ZephLoginDataModel().OnProcessLoginReslut(std::nullopt), FormatError);
    // Pins two command numbers. Adding an enumerator ahead of them could shift the values that
    // follow, and these checks would catch it.
    EXPECT_EQ(static_cast<int32_t>(ZEPHSDKiOSAPI::Command::zeph_web_close), 43);
    EXPECT_EQ(static_cast<int32_t>(ZEPHSDKiOSAPI::Command::web_pay_goods_list), 61);
    EXPECT_EQ(ZEPHSDKiOSAPI::Instance()._delayOpenAppInfo, "");
}

// Close and click are standing listeners, so codes 0 and 2 are heard each time they come. The
// verify-code and permission callbacks serve one answer: the second 4 is dropped, and so is the
// second 8, which is why "denied" does not appear. Codes 1 and 9 reach no callback set here.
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

// Members are matched by name, so an unknown one is skipped and a missing one keeps its default:
// null for the texts and false for "restore" in the payment.
TEST_F(Ios, ThePlatformSdksContentsReadByMemberNameAndKeepDefaultsForWhatIsMissing) {
    const auto payment = ParseContent<IapResult>(
        R"({"orderNum":"o1","price":"0.99","success":true,"pending":true,"code":10007,"payment":2,"unknown":1})");
    EXPECT_EQ(StoredToJson(payment), R"({"aid":null,"orderNum":"o1","price":"0.99","extInfo":null,"success":true,)"
                                     R"("restore":false,"currency":null,"code":10007,"msg":null,"pending":true,)"
                                     R"("productID":null,"payment":2})");
    const auto friends = ParseContent<FacebookFriendsList>(
        R"({"FriendsList":[{"FBid":"1","FBName":"Ann"},{"FBid":"2","FBUrl":"https://pictures.example/2"}]})");
    ASSERT_EQ(friends.FriendsList.size(), 2u);
    EXPECT_EQ(friends.FriendsList[0].FBName, "Ann");
    EXPECT_EQ(friends.FriendsList[1].FBUrl, "https://pictures.example/2");
    EXPECT_EQ(ParseContent<AgeGateResult>(R"({"ageState":2,"ageRating":"T"})").ageState, 2);
    // An empty object is valid and gives an empty list, whereas an array where an object is
    // expected throws.
    EXPECT_TRUE(ParseContent<FacebookFriendsList>("{}").FriendsList.empty());
    EXPECT_THROW(ParseContent<LocalThirdLogin>("[1]"), FormatError);
}

/// A chat message's content as the native side sends it.
std::string ChatElement(std::initializer_list<TableEntry> members) {
    // Returns text, not a Value, so ChatMessage embeds it as a string and the receiver has to
    // parse it a second time.
    return ToJson(Value(Table::NewMap(members)));
}

// Stays a Table because it is nested in an element that is turned into text as a whole.
Table ChatList(const std::vector<Value>& items) {
    return Table::NewList(items);
}

// Chat messages carry their code under "ChatCommand", so Message with its default key does not fit
// this receiver.
std::string ChatMessage(int32_t code, const Value& content) {
    return ToJson(Value(Table::NewMap({{"ChatCommand", code}, {"content", content}})));
}

// Success (code 4) and failure (code 5) take from the same queue of waiting sends, oldest first.
// The broken third answer must still use up the third request; if it did not, the fourth answer
// would go to the third callback and every later one would be off by one.
TEST_F(Ios, ChatSendAnswersReachTheirRequestsInOrderEvenWhenOneIsBroken) {
    ZEPHChatSDKiOSAPI& chat = ZEPHChatSDKiOSAPI::Instance();
    std::vector<std::string> heard;
    for (const char* name : {"first", "second", "third", "fourth"}) {
        chat.SendMessage(ChatMessageType::MessageTypeP2P, "hi", "bob", [&heard, name](const StatusDictionary& result) {
            heard.push_back(std::string(name) + " " + ToJson(Value(result)));
        });
    }
    constexpr char kMethod[] = "OnReceivedChatMessage";
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(4, ChatElement({{"messageID", "m1"},
                                                                 {"dialogueId", "d1"},
                                                                 {"messageType", 0},
                                                                 {"messageFrom", "ann"},
                                                                 {"messageTo", "bob"},
                                                                 {"contents", "hi"},
                                                                 {"messageTime", "1700000000123"},
                                                                 {"seqId", "s1"}})));
    // No time and no message of its own.
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(5, ChatElement({{"errorCode", 50002}, {"errorMsg", ""}})));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(4, "{broken"));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(5, ChatElement({{"errorCode", 50005}, {"errorMsg", "too long"}})));
    // Nobody waits for this one.
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(4, ChatElement({})));
    // Only the broken content logs an error. The surplus answer at the end is dropped quietly.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // The time is sent as text and reported as a number. The second answer had an empty errorMsg
    // and gets the stock failure text, while the fourth keeps its own "too long".
    EXPECT_THAT(heard, ElementsAre(R"(first {"msgID":"m1","dialogueID":"d1","msgType":0,"msgFrom":"ann","msgTo":"bob",)"
                                   R"("msgContent":"hi","msgTime":1700000000123,"success":true,"msg":"send success",)"
                                   R"("code":20000,"messageExtra":"","seqId":"s1"})",
                                   R"(second {"success":false,"msgID":"","dialogueID":null,"msgType":0,"msgFrom":null,)"
                                   R"("msgTo":null,"msgContent":null,"msgTime":0,"msg":"send faild","code":50002,)"
                                   R"("seqId":"","messageExtra":""})",
                                   HasSubstr(R"(fourth {"success":false,)")));
    // Index 2 holds the fourth request's answer, since the third callback was never run.
    EXPECT_THAT(heard[2], HasSubstr(R"("msg":"too long","code":50005)"));
}

// The first three queries run before Login and are refused inside the call itself. The one with an
// empty dialogue id also reports "unlogin", so the login check comes before the dialogue check.
// After Login, a missing id is refused at once too, and only the last query waits for a message.
TEST_F(Ios, ChatQueriesNeedALoginAndADialogue) {
    ZEPHChatSDKiOSAPI& chat = ZEPHChatSDKiOSAPI::Instance();
    std::vector<std::string> heard;
    const auto hear = [&](const StatusDictionary& result) { heard.push_back(ToJson(Value(result))); };
    chat.QueryHistoryMessage("d1", "", false, 20, hear);
    chat.QueryHistoryMessage("", "", false, 20, hear);
    chat.QueryDialogueList(hear);
    chat.Login();
    chat.QueryHistoryMessage(std::nullopt, "", false, 20, hear);
    chat.QueryHistoryMessage("d1", "m0", true, 20, hear);
    constexpr char kMethod[] = "OnReceivedChatMessage";
    // Two answers follow for one waiting query, and exactly one report with an empty list is
    // expected from them.
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(8, ""));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(8, ChatElement({})));
    const std::string unlogin = R"({"success":false,"code":10005,"msg":"unlogin","data":[]})";
    EXPECT_THAT(heard, ElementsAre(unlogin, unlogin, unlogin,
                                   R"({"success":false,"code":10012,"msg":"dialogueId is null","data":[]})",
                                   R"({"success":true,"code":20000,"msg":"query success","data":[]})"));

    // A page of history; the world-room answers are texts, each for its one request.
    heard.clear();
    chat.QueryHistoryMessage("d1", "m0", true, 20, hear);
    const Value two = Value(Table::NewMap(
        {{"messageList", ChatList({Value(Table::NewMap({{"messageID", "m1"}, {"messageTime", "7"}})),
                                   Value(Table::NewMap({{"messageID", "m2"}, {"messageExtra", "x"}}))})}}));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(8, ToJson(two)));
    // In a history entry the time text "7" becomes the number 7. A missing messageExtra turns into
    // an empty text, while the other missing texts stay null.
    EXPECT_THAT(heard, ElementsAre(HasSubstr(R"("data":[{"msgID":"m1","dialogueID":null,"msgType":0,"msgFrom":null,)"
                                             R"("msgTo":null,"msgContent":null,"msgTime":7,"messageExtra":""},)"
                                             R"({"msgID":"m2",)")));
    std::vector<std::string> rooms;
    chat.JoinWoldChatRoom([&](const std::string& text) { rooms.push_back("join " + text); });
    chat.GetWorldList(1, 10, [&](const std::string& text) { rooms.push_back("list " + text); });
    chat.ChangeWorldRoom("w2", [&](const std::string& text) { rooms.push_back("change " + text); });
    // Join, list and change wait in separate slots for codes 9, 10 and 11 and receive the content
    // as plain text. The second 9 finds the join slot already used.
    for (const int32_t code : {9, 10, 11, 9}) Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(code, Format("{0}", code)));
    EXPECT_THAT(rooms, ElementsAre("join 9", "list 10", "change 11"));
}

// A successful connect reports 20000 in place of the sent 3, while a failed one keeps its code and
// is marked unsuccessful. For a disconnect, 40001 passes through but 7 is reported as 40002. Code
// 3 calls none of the listeners set here.
TEST_F(Ios, ChatNoticesBecomeWhatAndroidsListenersGet) {
    ZEPHChatSDKiOSAPI& chat = ZEPHChatSDKiOSAPI::Instance();
    std::vector<std::string> heard;
    const auto hear = [&](std::string what) {
        return [&heard, what](const StatusDictionary& result) { heard.push_back(what + " " + ToJson(Value(result))); };
    };
    chat.SetChatConnectedListener(hear("connected"));
    chat.SetChatConnectFailedListener(hear("failed"));
    chat.SetChatDisconnectedListener(hear("disconnected"));
    chat.SetMessageReceiveListener(hear("message"));
    StatusList changed;
    chat.SetDialoguesChangeListener([&](const StatusList& list) { changed = list; });
    constexpr char kMethod[] = "OnReceivedChatMessage";
    Send<ZEPHChatSDKiOSAPI>(
        kMethod, ChatMessage(0, ChatElement({{"success", true}, {"code", 3}, {"msg", "ok"}, {"worldRoomId", "w1"}})));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(1, ChatElement({{"code", 30003}, {"msg", "auth"}})));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(2, ChatElement({{"success", true}, {"code", 7}})));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(2, ChatElement({{"success", true}, {"code", 40001}})));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(3, "ignored"));
    EXPECT_THAT(heard, ElementsAre(R"(connected {"success":true,"msg":"ok","code":20000,"worldRoomId":"w1"})",
                                   R"(failed {"success":false,"code":30003,"msg":"auth"})",
                                   R"(disconnected {"success":true,"code":40002,"msg":null})",
                                   R"(disconnected {"success":true,"code":40001,"msg":null})"));

    // A received message has the keys and values of the Android bridge's.
    heard.clear();
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(6, ChatElement({{"messageID", "m1"},
                                                                 {"dialogueId", "d1"},
                                                                 {"messageType", 6},
                                                                 {"messageFrom", "ann"},
                                                                 {"messageTo", "w1"},
                                                                 {"contents", "hi"},
                                                                 {"messageTime", "42"},
                                                                 {"messageExtra", "x"}})));
    // The expected text comes from MessageItem's own ToDic, so a key that is renamed, reordered or
    // added on one side alone breaks the match. It also ties message type 6 to
    // MessageTypeWorldRoom.
    MessageItem android;
    android.MsgId = "m1";
    android.DialogueId = "d1";
    android.MsgType = ChatMessageType::MessageTypeWorldRoom;
    android.MsgFrom = "ann";
    android.MsgTo = "w1";
    android.MsgContent = "hi";
    android.MsgTime = 42;
    android.MsgExtra = "x";
    EXPECT_THAT(heard, ElementsAre("message " + ToJson(Value(android.ToDic()))));

    // Changed dialogues, in order; an empty notice reports nothing.
    const Value dialogues =
        Value(Table::NewMap({{"dialogueList", ChatList({Value(Table::NewMap({{"userId", "u1"},
                                                                             {"dialogueId", "d1"},
                                                                             {"messageTo", "bob"},
                                                                             {"unpushMessageNum", 2},
                                                                             {"lastMessageTime", "9"},
                                                                             {"actionType", "1"}})),
                                                        Value(Table::NewMap({{"dialogueId", "d2"}}))})}}));
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(7, ToJson(dialogues)));
    // The listener overwrites the saved list on every call, so finding two entries afterwards
    // shows that the empty notice did not call it.
    Send<ZEPHChatSDKiOSAPI>(kMethod, ChatMessage(7, ""));
    ASSERT_EQ(changed.size(), 2u);
    // Some members change name on the way, such as messageTo to sendTo and unpushMessageNum to
    // unreadNum. The last message time becomes a number, but actionType stays the text "1".
    EXPECT_EQ(ToJson(Value(changed[0])),
              R"({"userID":"u1","dialogueID":"d1","sendTo":"bob","msgType":0,"lastMsgID":null,)"
              R"("lastMsgFrom":null,"lastMsgPreview":null,"lastMsgTime":9,"unreadNum":2,)"
              R"("actionType":"1","messageExtra":""})");
    EXPECT_THAT(ToJson(Value(changed[1])), HasSubstr(R"("dialogueID":"d2")"));
}

// Three answers are sent and two are heard: the first comes before the request. The listener stays
// in place after an answer, so one request hears both a success and a later failure, unlike the
// one-answer callbacks of the chat queries.
TEST_F(Ios, AChatTokenReachesItsListenerAndNeverTheLog) {
    ZEPHChatSDKiOSAPI& chat = ZEPHChatSDKiOSAPI::Instance();
    const std::string answer = R"({"success":true,"token":"chat-secret","code":20000,"msg":"ok"})";
    // Without a listener the token is not even read.
    Send<ZEPHChatSDKiOSAPI>("OnReceivedChatMessage", ChatMessage(12, answer));
    std::vector<TokenResult> tokens;
    chat.GetSocialChannelToken(1, ChannelParams(), [&](const TokenResult& token) { tokens.push_back(token); });
    Send<ZEPHChatSDKiOSAPI>("OnReceivedChatMessage", ChatMessage(12, answer));
    Send<ZEPHChatSDKiOSAPI>("OnReceivedChatMessage", ChatMessage(12, R"({"success":false,"code":10005})"));
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0].token, "chat-secret");
    EXPECT_TRUE(tokens[0].success);
    EXPECT_EQ(tokens[1].code, 10005);
    // Checks every logged line, including those from the answer that had no listener.
    for (const std::string& line : Logged()) EXPECT_THAT(line, testing::Not(HasSubstr("chat-secret"))) << line;
    // Only the token's value is masked. The remaining members are logged as sent, so the line
    // still shows how the request went.
    EXPECT_THAT(Logged(), Contains(R"(ProcessChatGetToken :{"success":true,"token":"***","code":20000,"msg":"ok"})"));
}

}  // namespace
}  // namespace zib::sdk::test
