/*
 * Connects chat operations and events to the Java chat manager. A request passes a one-time proxy
 * that turns the Java answer into a dictionary or JSON text and gives it to the caller's action,
 * with failure codes translated first. Connection, contact and message events instead use three
 * proxies registered in the constructor, which look up their handlers in shared slots. Setting a
 * handler therefore changes a slot and leaves the Java registration alone. The overloads for
 * sending fill one parameter record and meet in `Send`.
 */
#include "sdk/chat/zeph_chat_android_sdk.h"

#include <atomic>
#include <mutex>

#include "platform/java/java_proxy.h"
#include "platform/reflect/json.h"
#include "sdk/android/android_class_utils.h"
#include "sdk/android/proxy_support.h"

namespace zib::sdk {
namespace {

using namespace kiln;
using proxy::detail::Codes;
using proxy::detail::Give;
using proxy::detail::LogFailure;
using utils::AndroidClassUtils;

constexpr char kManager[] = "com.hovarin.kvsdk.ZephChatApiManager";
constexpr char kPackage[] = "com.hovarin.kvsdk.chat.";
/// The query failure that means "nothing there": a success with an empty list.
constexpr int32_t kQueryFoundNothing = 50003;

std::string Interface(std::string_view name) {
    // The name is relative to the chat package: "callback.OnEventCallback" becomes
    // "com.hovarin.kvsdk.chat.callback.OnEventCallback". It is made a string first because a
    // character pointer and a string view cannot be joined with plus.
    return kPackage + std::string(name);
}

/// The elements of a Java list; none for null.
std::vector<JavaObject> Elements(const JavaObject& list) {
    std::vector<JavaObject> elements;
    if (!list) return elements;
    // The size is asked once, so the loop makes one Java call per element after it: a size of 3
    // fetches indexes 0, 1 and 2.
    const int32_t size = list.Call<int32_t>("size");
    for (int32_t i = 0; i < size; ++i) elements.push_back(list.Call<JavaObject>("get", i));
    return elements;
}

Table ListOf(const std::vector<StatusDictionary>& dictionaries) {
    // The list is created before the loop, so no dictionaries gives an empty list and not a null
    // one. Query answers rely on this to carry "data" even when nothing was found.
    const Table list = Table::NewList();
    for (const StatusDictionary& dictionary : dictionaries) list.Append(dictionary);
    return list;
}

StatusDictionary QueryResult(bool success, int32_t code, const Text& msg, const Table& data) {
    const StatusDictionary result = NewStatus(success, code, msg);
    result.Set("data", data);
    return result;
}

/// The log lines of a query's proxy.
struct QueryLog {
    const char* success;
    const char* failure;
};
constexpr QueryLog kContactLog{"OnQueryContactCallback#onSuccess", "OnQueryContactCallback#onFailed code = "};
constexpr QueryLog kHistoryLog{"OnQueryMsgCallback#onSuccess", "OnQueryMsgCallback#onFailed, code = "};

/// A contact or history query's proxy: `Read` makes each element's record. Every chat query translates its failures
/// alike.
template <class Read>
JavaObject QueryCallback(QueryLog log, Read read, StatusAction action) {
    // The handlers capture copies of the log names, the reader and the action, because Java
    // answers after this function has returned and its parameters are gone.
    return JavaProxy(Interface("callback.OnEventCallback"))
        .On("onSuccess",
            [log, read, action](const JavaObject& list) {
                ZephDebug::Log(log.success);
                std::vector<StatusDictionary> data;
                // `read` may return a contact or a message; the template needs just a record with
                // `ToDic`. A null list has no elements, so it is answered as a success with empty
                // data.
                for (const JavaObject& element : Elements(list)) data.push_back(read(element).ToDic());
                Give(action, QueryResult(true, kSuccessCode, "query success", ListOf(data)));
            })
        .On("onFailed",
            [log, action](int32_t code, const Text& msg) {
                LogFailure(log.failure, code, msg);
                // Code 50003 is reported with `kSuccessCode` and an empty list, though the SDK's
                // own message is kept. Other codes are translated and reported as failures, also
                // with an empty list, so a taker can read "data" without first checking the
                // outcome.
                if (code == kQueryFoundNothing) {
                    Give(action, QueryResult(true, kSuccessCode, msg, Table::NewList()));
                } else {
                    Give(action, QueryResult(false, Codes::TransChatQueryFailedCode(code), msg, Table::NewList()));
                }
            })
        .Make();
}

// Serves both joining and changing rooms, so the two operations answer with the same JSON fields
// and the same translation of failures.
JavaObject OnJoinWorldRoomCallback(JsonAction action) {
    // Building both outcomes in one place keeps the four keys alike; a failure still carries
    // "worldRoomId".
    const auto answer = [](int32_t code, const Text& msg, bool success, const Text& worldRoomId) {
        return ToJson(Value(Table::NewMap(
            {{"code", code}, {"msg", ToValue(msg)}, {"success", success}, {"worldRoomId", ToValue(worldRoomId)}})));
    };
    return JavaProxy(Interface("callback.OnEventCallback"))
        .On("onSuccess",
            [action, answer](const Text& worldRoomId) {
                Give(action, answer(kSuccessCode, "success", true, worldRoomId));
            })
        .On("onFailed",
            [action, answer](int32_t code, const Text& msg) {
                Give(action, answer(Codes::TransJoinWorldFailedCode(code), msg, false, ""));
            })
        .Make();
}

// Answers with one JSON object that holds the total and the rooms. The rooms are fetched from the
// Java list while the answer is being built, on the thread that delivers the result.
JavaObject OnQueryWorldRoomListCallback(JsonAction action) {
    const auto answer = [](int32_t code, const Text& msg, bool success, const QueryWorldRoomListResult& rooms) {
        return ToJson(Value(Table::NewMap({{"code", code},
                                           {"msg", ToValue(msg)},
                                           {"success", success},
                                           {"sum", rooms.Sum},
                                           {"worldList", ListOf(rooms.GetWorldRoomListDics())}})));
    };
    return JavaProxy(Interface("callback.OnEventCallback"))
        .On("onSuccess",
            [action, answer](const JavaObject& result) {
                Give(action,
                     answer(kSuccessCode, "success", true, AndroidClassUtils::GetQueryWorldRoomListResult(result)));
            })
        .On("onFailed",
            [action, answer](int32_t code, const Text& msg) {
                // A null result object is read here so that the failure goes through the same
                // builder and has the "sum" and "worldList" keys too.
                Give(action, answer(Codes::TransQueryWorldRoomListFailedCode(code), msg, false,
                                    AndroidClassUtils::GetQueryWorldRoomListResult({})));
            })
        .Make();
}

/// Keeps what was sent, for the failure's report.
JavaObject OnSendMsgCallback(SendMsgParam sent, StatusAction action) {
    return JavaProxy(Interface("callback.OnSendMsgCallback"))
        .On("onSuccess",
            [action](const JavaObject& message) {
                ZephDebug::Log("OnSendMsgCallback#onSuccess");
                // `GetSendMsgResult` returns the derived record, so its `ToDic` includes "seqId".
                // The status keys are then set beside the message's fields, not in a nested
                // object.
                const StatusDictionary result = AndroidClassUtils::GetSendMsgResult(message).ToDic();
                result.Set("success", true);
                result.Set("code", kSuccessCode);
                result.Set("msg", "send success.");
                Give(action, result);
            })
        .On("onFailed",
            [sent = std::move(sent), action](const JavaObject& message, int32_t code, const Text& msg) {
                LogFailure("OnSendMsgCallback#onFailed, code = ", code, msg);
                // The Java message supplies the ids, sender, time and sequence id. The four
                // assignments below then replace content, receiver, type and extra with what was
                // sent, so the taker can tell which message failed whatever the SDK put in those
                // fields.
                SendMsgResult failed = AndroidClassUtils::GetSendMsgResult(message);
                failed.MsgContent = sent.Content;
                failed.MsgTo = sent.SendTo;
                failed.MsgType = sent.MessageType;
                failed.MsgExtra = sent.MsgExtra;
                const StatusDictionary result = failed.ToDic();
                result.Set("success", false);
                result.Set("code", Codes::TransSendFailedCode(code));
                result.Set("msg", ToValue(msg));
                Give(action, result);
            })
        .Make();
}

// The proxy holds the shared set of slots, not a particular handler, so a handler set or replaced
// after registration is the one that the next event reaches. Sharing ownership also keeps the
// slots alive for as long as the proxy does.
JavaObject OnConnectStateChangedListener(std::shared_ptr<ZephChatAndroidSDK::Listeners> listeners) {
    return JavaProxy(Interface("listener.OnConnectStateChangedListener"))
        .On("onConnected",
            [listeners](const JavaObject& connectedData) {
                ZephDebug::Log("onConnected");
                const StatusDictionary result = NewStatus(true, kSuccessCode, "chat connected");
                // Data that does not come names no room.
                result.Set("worldRoomId", connectedData ? ToValue(connectedData.Call<Text>("getWorldRoomID")) : "");
                listeners->ConnectedListener(result);
            })
        .On("onConnectFailed",
            [listeners](int32_t code, const Text& msg) {
                ZephDebug::Log(Format("onConnectFailed, code = {0}, msg = {1}", code, msg.value_or("")));
                listeners->ConnectFailedListener(NewStatus(false, Codes::TransChatConnectFailedCode(code), msg));
            })
        .On("onDisconnected",
            [listeners](int32_t code) {
                ZephDebug::Log(Format("onDisconnected, code = {0}", code));
                // A disconnect is reported with success true, unlike a failed connection; the
                // reason is in the translated code.
                listeners->DisconnectListener(NewStatus(true, Codes::TransChatDisconnectCode(code), "Logout chat."));
            })
        .Make();
}

JavaObject OnContactListChangedListener(std::shared_ptr<ZephChatAndroidSDK::Listeners> listeners) {
    return JavaProxy(Interface("listener.OnContactListChangedListener"))
        .On("onChanged",
            [listeners](const JavaObject& list) {
                ZephDebug::Log("OnContactListChangedListener#onChanged");
                // The handler is taken once, so the test and the call below use the same one even
                // if another thread replaces it meanwhile. Without a handler the list is not read
                // at all.
                const auto action = listeners->ContactChangedListener.Get();
                if (!list || !action) return;
                const int32_t size = list.Call<int32_t>("size");
                // An empty change is dropped here, so the handler is not called with an empty
                // list.
                if (size <= 0) return;
                ZephDebug::Log(Format("changed list size = {0}", size));
                StatusList changed;
                for (const JavaObject& element : Elements(list)) {
                    const ContactItem item = AndroidClassUtils::GetContactItem(element);
                    const StatusDictionary dictionary = item.ToDic();
                    // `ToDic` omits the kind of change, so it is added from the record, as a plain
                    // integer: 1 for an added dialogue, 2 for a removed one.
                    dictionary.Set("actionType", item.ContactChangedActionType);
                    changed.push_back(dictionary);
                }
                action(changed);
            })
        .Make();
}

JavaObject OnMessageReceiveListener(std::shared_ptr<ZephChatAndroidSDK::Listeners> listeners) {
    return JavaProxy(Interface("listener.OnMessageReceiveListener"))
        .On("onMessageReceive",
            [listeners](const JavaObject& message) {
                ZephDebug::Log("OnMessageReceiveListener#onMessageReceive");
                listeners->MsgReceiveListener(AndroidClassUtils::GetMessageItem(message).ToDic());
            })
        .Make();
}

std::mutex Locker;
std::atomic<ZephChatAndroidSDK*> _instance = nullptr;

}  // namespace

// The first load avoids the lock once the instance exists, and the second, under the lock, stops a
// waiting thread from creating another. A second instance would register its own listeners with
// the Java manager, while handlers might be set on the first.
ZephChatAndroidSDK& ZephChatAndroidSDK::GetInstance() {
    if (ZephChatAndroidSDK* const made = _instance.load(std::memory_order_acquire)) return *made;
    const std::scoped_lock lock(Locker);
    if (ZephChatAndroidSDK* const made = _instance.load(std::memory_order_acquire)) return *made;
    // Kept for the process, since the chat service's threads may reach its listeners until the end.
    auto* const made = new ZephChatAndroidSDK();
    _instance.store(made, std::memory_order_release);
    return *made;
}

// Registration happens once, here, before `GetInstance` publishes the object. The proxies receive
// the shared slots and not `this`, so an event that comes during construction does not touch a
// half-made object.
ZephChatAndroidSDK::ZephChatAndroidSDK()
    : m_Manager(JavaClass(kManager).CallStatic<JavaObject>("getInstance")), m_Listeners(std::make_shared<Listeners>()) {
    m_Manager.Call("setConnectStateChangedListener", OnConnectStateChangedListener(m_Listeners));
    m_Manager.Call("setContactListChangedListener", OnContactListChangedListener(m_Listeners));
    m_Manager.Call("setMessageReceiveListener", OnMessageReceiveListener(m_Listeners));
}

// Replaces the previous handler, as the other listener setters do; there is one slot per kind of
// event.
void ZephChatAndroidSDK::SetConnectedListener(StatusAction action) {
    m_Listeners->ConnectedListener.Set(std::move(action));
}

void ZephChatAndroidSDK::SetConnectFailedListener(StatusAction action) {
    m_Listeners->ConnectFailedListener.Set(std::move(action));
}

void ZephChatAndroidSDK::SetDisconnectedListener(StatusAction action) {
    m_Listeners->DisconnectListener.Set(std::move(action));
}

void ZephChatAndroidSDK::SetContactListChangedListener(StatusListAction action) {
    m_Listeners->ContactChangedListener.Set(std::move(action));
}

void ZephChatAndroidSDK::SetMsgReceiveListener(StatusAction action) {
    m_Listeners->MsgReceiveListener.Set(std::move(action));
}

void ZephChatAndroidSDK::LoginChat() {
    m_Manager.Call("login");
}

// Differs from the plain login in passing a parameter object that carries `worldAllot`; both call
// the same Java method name, chosen by its arguments.
void ZephChatAndroidSDK::LoginChat(int32_t worldAllot) {
    m_Manager.Call("login", AndroidClassUtils::GetChatLoginParam(worldAllot));
}

void ZephChatAndroidSDK::LogoutChat() {
    m_Manager.Call("logout");
}

// The sequence id and extra keep the record's defaults, which are not null, so `ToAjo` still calls
// their setters.
void ZephChatAndroidSDK::SendMsg(ChatMessageType type, const Text& content, const Text& sendTo, StatusAction action) {
    SendMsgParam param;
    param.MessageType = type;
    param.SendTo = sendTo;
    param.Content = content;
    Send(param, std::move(action));
}

void ZephChatAndroidSDK::SendMsg(ChatMessageType type, const Text& content, const Text& sendTo, const Text& seqId,
                                 StatusAction action) {
    SendMsgParam param;
    param.MessageType = type;
    param.SendTo = sendTo;
    param.Content = content;
    param.SeqId = seqId;
    Send(param, std::move(action));
}

void ZephChatAndroidSDK::SendMsg(ChatMessageType type, const ChatMessage& chatMessage, StatusAction action) {
    SendMsgParam param;
    param.MessageType = type;
    param.SendTo = chatMessage.SendTo;
    param.Content = chatMessage.Content;
    param.SeqId = chatMessage.SeqId;
    param.MsgExtra = chatMessage.MessageExtra;
    Send(param, std::move(action));
}

void ZephChatAndroidSDK::Send(const SendMsgParam& param, StatusAction action) {
    // The parameters are used twice: as the Java bean to send, and as a copy inside the proxy for
    // the failure report. The copy matters because `param` belongs to the caller and is gone when
    // the answer comes.
    m_Manager.Call("sendMsg", param.ToAjo(), OnSendMsgCallback(param, std::move(action)));
}

void ZephChatAndroidSDK::GetContactList(StatusAction action) {
    // The reader passed here decides the record type of the shared query proxy; history queries
    // pass the message reader instead.
    m_Manager.Call("getContactList", QueryCallback(kContactLog, &AndroidClassUtils::GetContactItem, std::move(action)));
}

void ZephChatAndroidSDK::MarkContactHaveRead(const Text& dialogueId) {
    m_Manager.Call("markContactHaveRead", dialogueId);
}

void ZephChatAndroidSDK::QueryMsgHistory(const Text& dialogueId, const Text& lastMessageId, bool includeLastMessage,
                                         int32_t limit, StatusAction action) {
    m_Manager.Call("queryMessageHistory", dialogueId, lastMessageId, includeLastMessage, limit,
                   QueryCallback(kHistoryLog, &AndroidClassUtils::GetMessageItem, std::move(action)));
}

void ZephChatAndroidSDK::JoinWorldRoom(JsonAction action) {
    // The null is given a class name because a bare null has no type by which to pick the Java
    // method.
    m_Manager.Call("joinWorldRoom", JavaValue::Null(AndroidClassName::JoinWorldRoomParam),
                   OnJoinWorldRoomCallback(std::move(action)));
}

void ZephChatAndroidSDK::ChangeWorldRoom(const Text& newWorldRoomId, JsonAction action) {
    // Uses the join proxy, so a taker can handle this answer exactly as it handles one from
    // `JoinWorldRoom`.
    m_Manager.Call("changeWorldRoom", AndroidClassUtils::GetJoinWorldRoomParam(newWorldRoomId, ""),
                   OnJoinWorldRoomCallback(std::move(action)));
}

void ZephChatAndroidSDK::QueryWorldRoomList(int32_t page, int32_t limit, JsonAction action) {
    m_Manager.Call("queryWorldRoomList", page, limit, OnQueryWorldRoomListCallback(std::move(action)));
}

void ZephChatAndroidSDK::RemoveLocalMsg(int32_t days) {
    m_Manager.Call("removeLocalMessage", days);
}

}  // namespace zib::sdk
