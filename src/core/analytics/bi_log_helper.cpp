/*
 * Builds analytics events and passes them to the slot `Slots::LogGameBI`. A timed item copies the
 * caller's content, adds its own fields and hands the result to `BILogHelper::LogGameBI`, which
 * copies again, adds the common fields and calls the slot last. Fields go in through `Add`, which
 * refuses a key that is already there, so neither the caller's content nor an earlier field is
 * overwritten.
 */
#include "core/analytics/bi_log_helper.h"

#include "core/config/game_util.h"
#include "core/slots.h"
#include "core/web/ip_country_service_mgr.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// The preferences in which the scripts keep these ids.
constexpr char kAccountIdKey[] = "__BI_ACCOUNT_ID__";
constexpr char kPlayerIdKey[] = "__BI_PLAYER_ID__";

// Gives a fresh map even for null content, so the callers can add fields at once and the caller's
// table stays as it was. Values are set as they are, without a walk into nested tables.
Table CopyOf(const Table& content) {
    const Table copy = Table::NewMap();
    if (!content) return copy;
    for (const auto& [key, value] : content.Entries()) copy.Set(key, value);
    return copy;
}

// Throws instead of replacing. With content {"os": "web"}, the `Add` of "os" in `LogGameBI`
// throws, and the slot is never reached.
void Add(const Table& fields, std::string_view key, const Value& value) {
    if (!fields[key].IsNil()) throw ArgumentError("the event has a field \"{0}\" already", key);
    fields.Set(key, value);
}

// Whatever is neither Android nor iPhone is reported as "OTHERS", a desktop run included.
std::string_view OsName() {
    const RuntimePlatform platform = Application::Platform();
    return platform == RuntimePlatform::Android ? "ANDROID" : platform == RuntimePlatform::IPhone ? "IOS" : "OTHERS";
}

}  // namespace

void BILogHelper::LogGameBI(const std::string& eventStr, const Table& content) {
    // The guard covers the copying, the lookups and the slot's call alike, so a failure in
    // gathering one field costs the event but does not reach the game code that logs it.
    Guarded([&] {
        const Table fields = CopyOf(content);
        // The event's name travels twice: as this field and as the slot's first argument. Both
        // come from `eventStr` and so agree.
        Add(fields, "log_type", eventStr);
        // The service takes the hour on a 12-hour clock.
        Add(fields, "log_time", GameUtil::GetUTC0Time("yyyy-MM-dd hh:mm:ss"));
        Add(fields, "country", IPCountryServiceMgr::Instance().GetCountryCode());
        Add(fields, "os", OsName());
        // Both ids are read anew for each event, so one that the scripts store now shows in the
        // next event without a restart.
        Add(fields, "account_id", Preferences::GetString(kAccountIdKey));
        Add(fields, "player_id", Preferences::GetString(kPlayerIdKey));
        Add(fields, "client_version", CClientVersion::g_VersionInfo);
        Add(fields, "client_res_ver", GameUtil::ResSVNVersion());
        Add(fields, "buildVersion", CClientVersion::g_BuildVersion);
        Slots::LogGameBI(eventStr, fields);
    });
}

// With `OldTime` 12.0 and the clock at 14.5, `Commit(false, "timeout", 0)` sends "cost_time" 2.5,
// "status" 0, "reason" "timeout" and "type" 0. Zero is a real type and is sent; only a negative
// one is left out. These fields are added outside the guard of `LogGameBI`, so content that
// already holds one of them makes `Commit` throw to its caller.
void BILoadingItem::Commit(bool isSucc, const std::string& reason, int type, const Table& content) const {
    const Table fields = WithCostTime(content);
    Add(fields, "status", isSucc ? 1 : 0);
    if (!reason.empty()) Add(fields, "reason", reason);
    if (type >= 0) Add(fields, "type", type);
    BILogHelper::LogGameBI(EventStr, fields);
}

// Nothing in the item changes, so a second call sends a second event, timed from the same start.
void BILoadingItem::Commit(const Table& content) const {
    BILogHelper::LogGameBI(EventStr, WithCostTime(content));
}

Table BILoadingItem::WithCostTime(const Table& content) const {
    const Table fields = CopyOf(content);
    // The duration goes out as text, not as a number. `OldTime` is a public field, so a caller can
    // move the start to time a step from an earlier moment.
    Add(fields, "cost_time", ToText(static_cast<float>(Time::Real()) - OldTime));
    return fields;
}

void BITypeDefine::Describe(Class<BITypeDefine>& type) {
    type.Summary("The names of the standard events.")
        .Constant("OBB_DOWNLOAD", OBB_DOWNLOAD)
        .Doc("The event of downloading the store's expansion files.")
        .Constant("INIT_GAME", INIT_GAME)
        .Doc("The event of the game's start-up.")
        .Constant("ZIDARE_LOG", ZIDARE_LOG)
        .Doc("The event of a step of the launcher's patching.")
        .Constant("ENTER_GAME", ENTER_GAME)
        .Doc("The event of entering the game, timed from the launcher's start.")
        .Constant("DOWNLOAD_FILE", DOWNLOAD_FILE)
        .Doc("The event of one file downloaded from a URL, with its time and outcome.");
}

void BILogHelper::Describe(Class<BILogHelper>& type) {
    // Each key is registered under its own text, so the constant's name and its value are the same
    // word.
    type.Summary("Sends a game event to the analytics log, as the business-intelligence reports read it.")
        .Constant(kAccountIdKey, kAccountIdKey)
        .Doc("The preference whose text every event carries as \"account_id\", which the scripts keep.")
        .Constant(kPlayerIdKey, kPlayerIdKey)
        .Doc("The preference whose text every event carries as \"player_id\", which the scripts keep.")
        .Static("LogGameBI", &LogGameBI)
        .Doc(
            "Sends the content with the fields that every event has. Content that holds one of those already is not "
            "sent; that, like any other failure, is logged.",
            {"eventStr", "content"});
}

// The two forms of `Commit` share a name, so `Overload` has to pick each by its parameters. The
// list beside the longer one repeats the header's defaults for reason, type and content; a change
// to one needs the same change to the other.
void BILoadingItem::Describe(Class<BILoadingItem>& type) {
    type.Summary("Times one step, from its making to `Commit`, which sends it.")
        .Constructor<std::string>()
        .Doc("Starts timing a step that `Commit` sends as the event of that name.", {"eventStr"})
        .Field("EventStr", &BILoadingItem::EventStr)
        .Doc("The name of the event that `Commit` sends.")
        .Field("OldTime", &BILoadingItem::OldTime)
        .Doc("When the step began, in real seconds since the app started; \"cost_time\" counts from it.")
        .Method("Commit", Overload<const Table&>(&BILoadingItem::Commit))
        .Doc("Sends the event with the content and \"cost_time\" alone.", {"content"})
        .Method("Commit", Overload<bool, const std::string&, int, const Table&>(&BILoadingItem::Commit),
                {"", kNoType, nullptr})
        .Doc(
            "Adds \"cost_time\" and \"status\"; also \"reason\" unless it is empty, and \"type\" unless it is "
            "negative.",
            {"isSucc", "reason", "type", "content"});
}

KILN_CLASS(BITypeDefine);
KILN_CLASS(BILogHelper);
KILN_CLASS(BILoadingItem);

}  // namespace zib
