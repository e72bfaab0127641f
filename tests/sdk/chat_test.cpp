// Chat through the facade and the Android bridge, against the chat service's stand-in.

#include <regex>

#include "platform/base/thread.h"
#include "platform/reflect/json.h"
#include "sdk/chat/zeph_chat_android_sdk.h"
#include "sdk/chat/zeph_chat_api.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ends in a dot because ChatBean appends the bare class name: "ChatMessage" becomes
// "com.hovarin.kvsdk.chat.bean.ChatMessage".
constexpr char kBeans[] = "com.hovarin.kvsdk.chat.bean.";

// Each pair names a getter and what it answers. Getters may be left out: tests below do so to see
// what is reported for a field the service did not fill, such as a null dialogueID or a zero
// msgTime.
JavaObject ChatBean(const std::string& name, std::initializer_list<std::pair<const char*, JavaValue>> values) {
    return Bean(kBeans + name, values);
}

JavaObject ListOf(std::initializer_list<JavaValue> elements) {
    const JavaObject list = JavaClass("java.util.ArrayList").New();
    // An untyped null is swapped for one typed as java.lang.Object, which is what ArrayList.add
    // takes once generics are erased. That lets a test put a null bean in a list, as in
    // ListOf({room, JavaValue()}).
    for (const JavaValue& element : elements)
        list.Call("add", element.IsNull() ? JavaValue::Null("java.lang.Object") : element);
    return list;
}

// Everything but the id and the content is fixed, so a result that shows "w1" or 1700000000123
// took it from this bean and not from what was sent. The time needs 64 bits, and "MsgWorld" is
// reported as msgType 6.
JavaObject Message(const char* id, const char* content) {
    return ChatBean("ChatMessage", {{"getId", id},
                                    {"getDialogueID", "d1"},
                                    {"getMsgType", "MsgWorld"},
                                    {"getMsgFrom", "ann"},
                                    {"getMsgTo", "w1"},
                                    {"getContent", content},
                                    {"getTime", int64_t{1700000000123}},
                                    {"getSeqId", "s1"},
                                    {"getMsgExtra", "x"}});
}

/// What chat's actions heard, each as JSON, with whether it came on the main thread.
struct Heard {
    std::vector<std::string> lines;

    // The label tells several actions apart in one list, and a call on another thread reads
    // "connected off main {...}", which fails the comparison. The action holds this, so the Heard
    // must still exist when the frame that runs it comes.
    StatusAction Status(std::string what) {
        return OnMainThread(StatusAction([this, what](const StatusDictionary& result) {
            lines.push_back(what + (IsMainThread() ? " " : " off main ") + ToJson(Value(result)));
        }));
    }
    // The text is kept as it came, without parsing, so the expected lines pin the order of its
    // members too. No thread mark is added here.
    JsonAction Json(std::string what) {
        return OnMainThread(JsonAction([this, what](const std::string& json) { lines.push_back(what + " " + json); }));
    }
};

// Tests drive the facade, read what it sent with Made, fetch the callback proxies out of the
// record with Argument, and fire them as the service would. Heard's actions run when Take steps
// the main thread, so their results are looked for after Take and not right after Fire.
class Chat : public SdkTest {
protected:
    // The order matters. Listeners must have read the bridge's registrations before reset clears
    // the record, or the proxies could no longer be fetched. Reset comes last so that Made starts
    // with the test's own calls.
    void SetUp() override {
        SdkTest::SetUp();
        Listeners();
        StandIn().CallStatic("reset");
    }

    /// The three listeners that the bridge registered when it was made, which happens once for the process.
    static const std::vector<JavaObject>& Listeners() {
        // A function-local static, so the lambda runs on the first call, and later tests reuse the
        // proxies although the record they were read from has been cleared since.
        static const std::vector<JavaObject> listeners = [] {
            ZephChatAndroidSDK::GetInstance();
            // Tests pick by position: 0 is the connection, 1 the dialogue changes, 2 the incoming
            // messages.
            return std::vector<JavaObject>{Argument("setConnectStateChangedListener", 0),
                                           Argument("setContactListChangedListener", 0),
                                           Argument("setMessageReceiveListener", 0)};
        }();
        return listeners;
    }

    // The index counts from zero: in sendMsg(param, callback) the callback is 1. When a method was
    // called more than once, the tests count on getting the latest call's argument, so a callback
    // is fetched before the same method is called again.
    static JavaObject Argument(std::string_view method, int32_t index) {
        return StandIn().CallStatic<JavaObject>("argument", method, index);
    }

    /// The calls so far, with the objects' identities cut off.
    static std::vector<std::string> Made() {
        // The class name is group 1 and is kept, while "@" and the word characters after it go:
        // "login(a.B@1f)" reads "login(a.B)". Identities differ between runs and could not be
        // compared.
        static const std::regex kIdentity(R"(([\w.$]+)@\w+)");
        std::vector<std::string> calls;
        for (const std::string& call : Calls()) calls.push_back(std::regex_replace(call, kIdentity, "$1"));
        return calls;
    }

    /// After the main thread's next frame.
    std::vector<std::string> Take(Heard& heard) {
        // Actions wrapped by OnMainThread wait for this frame; without it their lines would still
        // be missing.
        Step();
        return std::exchange(heard.lines, {});
    }

    ZEPHChatAPI& chat = ZEPHChatAPI::Instance();
};

TEST_F(Chat, ConnectionNoticesReachTheirListenersOnTheMainThread) {
    Heard heard;
    chat.SetChatConnectedListener(heard.Status("connected"));
    chat.SetChatConnectFailedListener(heard.Status("failed"));
    const JavaObject& connection = Listeners()[0];
    // No listener for disconnects yet: dropped.
    Fire(connection, "onDisconnected", {40002});
    // Set after the first disconnect: the single "disconnected" line below shows that the earlier
    // notice was not kept for a later listener.
    chat.SetChatDisconnectedListener(heard.Status("disconnected"));
    Fire(connection, "onConnected", {ChatBean("ChatConnectedData", {{"getWorldRoomID", "w1"}})});
    // Null data still counts as connected, with an empty worldRoomId.
    Fire(connection, "onConnected", {JavaValue()});
    // The service's 50008 becomes 30002 for the listener, while the text passes through. The
    // original number is found in the log, checked below.
    Fire(connection, "onConnectFailed", {50008, "banned"});
    // Reported as a successful logout, 40001 with a text of its own, and not as a failure.
    Fire(connection, "onDisconnected", {50013});
    EXPECT_THAT(heard.lines, IsEmpty());
    EXPECT_THAT(Take(heard),
                ElementsAre(R"(connected {"success":true,"code":20000,"msg":"chat connected","worldRoomId":"w1"})",
                            R"(connected {"success":true,"code":20000,"msg":"chat connected","worldRoomId":""})",
                            R"(failed {"success":false,"code":30002,"msg":"banned"})",
                            R"(disconnected {"success":true,"code":40001,"msg":"Logout chat."})"));
    EXPECT_THAT(Logged(), Contains("onConnectFailed, code = 50008, msg = banned"));

    chat.Login();
    // A world number needs the parameter object, so a constructor and setWorldAllot come before
    // login. The form without a number calls the bare login().
    chat.Login(2);
    chat.Logout();
    EXPECT_THAT(Made(), ElementsAre("login()", "<init>()", "setWorldAllot(2)",
                                    "login(com.hovarin.kvsdk.bean.ChatLoginParam)", "logout()"));
}

TEST_F(Chat, ASendReportsTheServicesMessageOrWhatWasSent) {
    Heard heard;
    // This form has no sequence id or extra text, yet both setters run with empty texts.
    chat.SendMessage(ChatMessageType::MessageTypeP2P, "hi", "bob", heard.Status("first"));
    EXPECT_THAT(Made(), ElementsAre("<init>()", "setMsgType(MsgP2P)", "setSendTo(bob)", "setContent(hi)", "setSeqId()",
                                    "setMsgExtra()", HasSubstr("sendMsg(com.hovarin.kvsdk.chat.bean.SendMsgParam, ")));
    // Fetched before the reset, which clears the record. The proxy itself stays usable and is
    // fired further down.
    const JavaObject first = Argument("sendMsg", 1);
    StandIn().CallStatic("reset");
    chat.SendMessage(ChatMessageType::MessageTypeUnknown, std::nullopt, "bob", "s9", heard.Status("second"));
    const JavaObject second = Argument("sendMsg", 1);
    // The recipient and the sequence id stay unset, and the expected calls have no setSendTo or
    // setSeqId for this message.
    ChatMessage message;
    message.Content = "hello";
    message.MessageExtra = "gift";
    chat.SendMessage(ChatMessageType::MessageTypeWorldRoom, message, heard.Status("third"));
    const JavaObject third = Argument("sendMsg", 1);
    // A null text calls no setter; the unknown type is the empty text.
    EXPECT_THAT(Made(), ElementsAre("<init>()", "setMsgType()", "setSendTo(bob)", "setSeqId(s9)", "setMsgExtra()",
                                    HasSubstr("sendMsg("), "<init>()", "setMsgType(MsgWorld)", "setContent(hello)",
                                    "setMsgExtra(gift)", HasSubstr("sendMsg(")));

    // Answers come in another order than the sends, and each must reach the action of its own
    // send. This one carries no result, so the report is filled from the sent message: "hello",
    // "gift" and type 6.
    Fire(third, "onFailed", {JavaValue(), 50002, "too fast"});
    // On success the service's message wins over what was sent: a P2P text to bob is reported as
    // type 6 to "w1", as the bean says.
    Fire(first, "onSuccess", {Message("m1", "hi")});
    // A failure with a result mixes both sources: msgID "m2" is the service's, while msgTo "bob"
    // and the null msgContent are what was sent, so "changed" does not show.
    Fire(second, "onFailed",
         {ChatBean("SendMsgResult", {{"getId", "m2"}, {"getContent", "changed"}, {"getSeqId", "s9"}}), 1, JavaValue()});
    EXPECT_THAT(
        Take(heard),
        ElementsAre(HasSubstr(R"(third {"msgID":null,"dialogueID":null,"msgType":6,"msgFrom":null,"msgTo":null,)"
                              R"("msgContent":"hello","msgTime":0,"messageExtra":"gift","seqId":"",)"
                              R"("success":false,"code":)"),
                    R"(first {"msgID":"m1","dialogueID":"d1","msgType":6,"msgFrom":"ann","msgTo":"w1",)"
                    R"("msgContent":"hi","msgTime":1700000000123,"messageExtra":"x","seqId":"s1",)"
                    R"("success":true,"code":20000,"msg":"send success."})",
                    HasSubstr(R"(second {"msgID":"m2","dialogueID":null,"msgType":5,"msgFrom":null,)"
                              R"("msgTo":"bob","msgContent":null,"msgTime":0,"messageExtra":"","seqId":"s9",)")));
    EXPECT_THAT(Logged(), Contains("OnSendMsgCallback#onFailed, code = 50002, msg = too fast"));
}

TEST_F(Chat, QueriesListTheirItemsAndNothingFoundIsAnEmptySuccess) {
    Heard heard;
    chat.QueryDialogueList(heard.Status("dialogues"));
    const JavaObject dialogues = Argument("getContactList", 0);
    chat.QueryHistoryMessage("d1", "m0", true, 20, heard.Status("history"));
    EXPECT_THAT(Made().back(), HasSubstr("queryMessageHistory(d1, m0, true, 20, "));
    const JavaObject history = Argument("queryMessageHistory", 4);
    // The bean has a change action type, but a query's record has no actionType member; the record
    // of a change notice does.
    const JavaObject contact = ChatBean("ChatContact", {{"getUserID", "u1"},
                                                        {"getDialogueID", "d1"},
                                                        {"getMsgTo", "bob"},
                                                        {"getMsgType", "MsgGroup"},
                                                        {"getLastMsgID", "m9"},
                                                        {"getLastMsgFrom", "ann"},
                                                        {"getLastMsg", "see you"},
                                                        {"getLastMsgTime", int64_t{5}},
                                                        {"getUnreadNum", 2},
                                                        {"getChangeActionType", 1},
                                                        {"getMsgExtra", ""}});
    Fire(dialogues, "onSuccess", {ListOf({contact})});
    Fire(history, "onSuccess", {ListOf({Message("m1", "a"), Message("m2", "b")})});
    Fire(dialogues, "onSuccess", {JavaValue()});
    // 50003 is taken as nothing found: a success with code 20000 and an empty list that still
    // carries the service's text "none". The 50001 of the history query stays a failure.
    Fire(dialogues, "onFailed", {50003, "none"});
    Fire(history, "onFailed", {50001, "refused"});
    const std::vector<std::string> lines = Take(heard);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], R"(dialogues {"success":true,"code":20000,"msg":"query success","data":[{"userID":"u1",)"
                        R"("dialogueID":"d1","sendTo":"bob","msgType":1,"lastMsgID":"m9","lastMsgFrom":"ann",)"
                        R"("lastMsgPreview":"see you","lastMsgTime":5,"unreadNum":2,"messageExtra":""}]})");
    EXPECT_THAT(lines[1], HasSubstr(R"("data":[{"msgID":"m1",)"));
    EXPECT_THAT(lines[1], HasSubstr(R"(},{"msgID":"m2",)"));
    EXPECT_EQ(lines[2], R"(dialogues {"success":true,"code":20000,"msg":"query success","data":[]})");
    EXPECT_EQ(lines[3], R"(dialogues {"success":true,"code":20000,"msg":"none","data":[]})");
    EXPECT_THAT(lines[4],
                testing::MatchesRegex(R"(history \{"success":false,"code":[0-9]+,"msg":"refused","data":\[\]\})"));
    EXPECT_THAT(Logged(), Contains("OnQueryContactCallback#onFailed code = 50003, msg = none"));
    EXPECT_THAT(Logged(), Contains("OnQueryMsgCallback#onFailed, code = 50001, msg = refused"));
    chat.MarkDidReadDialogue("d1");
    EXPECT_EQ(Made().back(), "markContactHaveRead(d1)");
}

TEST_F(Chat, WorldRoomsAnswerWithJsonTexts) {
    Heard heard;
    // Joining names no room, which goes down as a null first argument. Changing rooms builds a
    // JoinWorldRoomParam with the room and an empty language.
    chat.JoinWorldChatRoom(heard.Json("join"));
    const JavaObject join = Argument("joinWorldRoom", 1);
    chat.ChangeWorldRoom("w2", heard.Json("change"));
    const JavaObject change = Argument("changeWorldRoom", 1);
    chat.GetWorldList(1, 50, heard.Json("list"));
    const JavaObject list = Argument("queryWorldRoomList", 2);
    EXPECT_THAT(Made(), ElementsAre(HasSubstr("joinWorldRoom(null, "), "<init>()", "setWorldRoomID(w2)", "setLang()",
                                    HasSubstr("changeWorldRoom(com.hovarin.kvsdk.chat.bean.JoinWorldRoomParam, "),
                                    HasSubstr("queryWorldRoomList(1, 50, ")));
    const JavaObject room = ChatBean(
        "WorldRoom",
        {{"getWorldRoomID", "w1"}, {"getCombineID", "c1"}, {"getNum", int64_t{3}}, {"getMaxNum", int64_t{500}}});
    // The sum of 9 is reported beside two entries, so it is not the length of the list. The null
    // room becomes an entry with null texts and zero counts instead of being skipped.
    const JavaObject page =
        ChatBean("WorldRoomListResult",
                 {{"getSum", 9}, {"getWorldRoomListCount", 2}, {"getWorldRoomList", ListOf({room, JavaValue()})}});
    Fire(join, "onSuccess", {"w1"});
    // 50017 reaches the action as 80002, with the text kept and an empty worldRoomId.
    Fire(change, "onFailed", {50017, "no such room"});
    Fire(list, "onSuccess", {page});
    Fire(list, "onFailed", {1, "down"});
    const std::vector<std::string> lines = Take(heard);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"(join {"code":20000,"msg":"success","success":true,"worldRoomId":"w1"})");
    EXPECT_EQ(lines[1], R"(change {"code":80002,"msg":"no such room","success":false,"worldRoomId":""})");
    EXPECT_EQ(lines[2], R"(list {"code":20000,"msg":"success","success":true,"sum":9,"worldList":[)"
                        R"({"worldRoomId":"w1","combineId":"c1","num":3,"maxNum":500},)"
                        R"({"worldRoomId":null,"combineId":null,"num":0,"maxNum":0}]})");
    EXPECT_THAT(lines[3], testing::MatchesRegex(
                              R"(list \{"code":[0-9]+,"msg":"down","success":false,"sum":0,"worldList":\[\]\})"));
}

TEST_F(Chat, IncomingMessagesAndDialogueChangesReachTheirListeners) {
    Heard heard;
    std::vector<std::string> changes;
    chat.SetMessageReceiveListener(heard.Status("message"));
    // Receives a whole list per notice and files one text per item. It is not wrapped by
    // OnMainThread here, as Heard's actions are.
    chat.SetDialoguesChangeListener([&](const StatusList& list) {
        for (const StatusDictionary& item : list) changes.push_back(ToJson(Value(item)));
    });
    Fire(Listeners()[2], "onMessageReceive", {Message("m1", "hi")});
    // A type name that is not known is reported as 5, the number that MessageTypeUnknown gave for
    // a send.
    const JavaObject contact =
        ChatBean("ChatContact", {{"getDialogueID", "d1"}, {"getMsgType", "MsgUnheardOf"}, {"getChangeActionType", 2}});
    const JavaObject& dialogues = Listeners()[1];
    // The null element counts as a change too: it comes out as a record with actionType 0, and the
    // logged size is 2.
    Fire(dialogues, "onChanged", {ListOf({contact, JavaValue()})});
    // An empty or null list is no change.
    Fire(dialogues, "onChanged", {ListOf({})});
    Fire(dialogues, "onChanged", {JavaValue()});
    EXPECT_THAT(Take(heard), ElementsAre(HasSubstr(R"(message {"msgID":"m1",)")));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0], R"({"userID":null,"dialogueID":"d1","sendTo":null,"msgType":5,"lastMsgID":null,)"
                          R"("lastMsgFrom":null,"lastMsgPreview":null,"lastMsgTime":0,"unreadNum":0,)"
                          R"("messageExtra":null,"actionType":2})");
    EXPECT_THAT(changes[1], HasSubstr(R"("actionType":0)"));
    EXPECT_THAT(Logged(), Contains("changed list size = 2"));

    // Cleared, a listener drops what comes.
    chat.SetMessageReceiveListener({});
    Fire(Listeners()[2], "onMessageReceive", {Message("m2", "hi")});
    EXPECT_THAT(Take(heard), IsEmpty());
}

TEST_F(Chat, RemovingLocalMessagesKeepsToItsBounds) {
    // 0 and -3 are refused with a log line and no call. 20000 is the limit itself and passes
    // without a message, 25000 is cut down to it with one, and 7 passes as it is: three calls from
    // five inputs.
    for (const int32_t days : {0, -3, 20000, 25000, 7}) chat.RemoveLocalMsg(days);
    EXPECT_THAT(Made(), ElementsAre("removeLocalMessage(20000)", "removeLocalMessage(20000)", "removeLocalMessage(7)"));
    const std::vector<std::string> logged = Logged();
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "RemoveLocalMsg days must > 0"), 2);
    EXPECT_EQ(std::count(logged.begin(), logged.end(), "RemoveLocalMsg the max days is 20000."), 1);
}

}  // namespace
}  // namespace zib::sdk::test
