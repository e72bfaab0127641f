/*
 * Turns the JSON messages of the ad SDK into calls of stored callbacks. A message holds a numeric
 * command and a content text; for most commands that text is JSON again, and a table row names the
 * dictionary layout and the member slot to run. Init, loaded-list and consent answers go through a
 * switch instead, which empties the slot before calling it. The request methods fill such a
 * one-shot slot, write a log line, or do both, so a request must come before its answer for the
 * callback to run.
 */
#include "ads/ios/qx_ad_ios_manager.h"

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/reflect/class.h"
#include "platform/reflect/json.h"

namespace zib::QXAdvertiseiOS {
namespace {

using namespace kiln;
using Command = QxAdiOSManager::Command;
using DictAction = QxAdiOSManager::DictAction;
using sdk::StatusDictionary;

// A content record's members; a missing member keeps its default.
Value TextOf(const Table& record, const char* member) {
    // A member of another kind, say a number under "adUnitId", gives the same empty Value as a
    // missing one, so a text key never carries a value of another type.
    const Value value = record[member];
    return value.IsText() ? value : Value();
}
// Zero stands for a missing number, so a callback cannot tell an absent "value" from a real 0.
float FloatOf(const Table& record, const char* member) {
    return record[member].Or<float>(0);
}
int32_t IntOf(const Table& record, const char* member) {
    return record[member].Or<int32_t>(0);
}

/// The converters: each builds the callback's dictionary from its content record, in the record's own order.
enum class Shape { Result, DidLoad, Error, PresentError, Paid, Close, EarnReward, BannerLoad };

// Writes the two head keys for every shape, then the keys of the given one. Key names are what the
// callbacks look up and partly differ from the record's: "platform" becomes "mediation",
// "bannerHeight" becomes "height".
StatusDictionary Convert(Shape shape, const Table& r) {
    const StatusDictionary d = sdk::NewDictionary();
    const auto head = [&] {
        d.Set("adUnitId", TextOf(r, "adUnitId"));
        d.Set("adSource", TextOf(r, "adSource"));
    };
    // Kept apart from the head because the shapes put their own keys before or after these three.
    // An Error dictionary, for instance, has "errorCode" between "adSource" and "responseInfo".
    const auto tail = [&] {
        d.Set("responseInfo", TextOf(r, "responseInfo"));
        d.Set("mediation", TextOf(r, "platform"));
        d.Set("realPlacementId", TextOf(r, "realPlacementId"));
    };
    head();
    switch (shape) {
        case Shape::Result: tail(); break;
        case Shape::DidLoad:
            tail();
            d.Set("value", FloatOf(r, "value"));
            break;
        case Shape::Error:
            d.Set("errorCode", IntOf(r, "errorCode"));
            tail();
            break;
        // Differs from Error by "desc" alone; a load failure reaches its callback with the code
        // but without that text.
        case Shape::PresentError:
            d.Set("errorCode", IntOf(r, "errorCode"));
            d.Set("desc", TextOf(r, "desc"));
            tail();
            break;
        case Shape::Paid:
            d.Set("value", FloatOf(r, "value"));
            d.Set("currencyCode", TextOf(r, "currencyCode"));
            d.Set("precision", IntOf(r, "precision"));
            tail();
            break;
        case Shape::Close:
            d.Set("sdkEvent", TextOf(r, "sdkEvent"));
            tail();
            break;
        case Shape::EarnReward:
            d.Set("amount", FloatOf(r, "amount"));
            d.Set("type", TextOf(r, "type"));
            tail();
            break;
        // Does not call tail(): the banner's measures stand between "responseInfo" and
        // "mediation", so the three tail keys are written out here. A key added to tail() has to
        // be added here as well.
        case Shape::BannerLoad:
            d.Set("responseInfo", TextOf(r, "responseInfo"));
            d.Set("scale", FloatOf(r, "scale"));
            d.Set("height", FloatOf(r, "bannerHeight"));
            d.Set("width", FloatOf(r, "bannerWidth"));
            d.Set("mediation", TextOf(r, "platform"));
            d.Set("realPlacementId", TextOf(r, "realPlacementId"));
            d.Set("value", FloatOf(r, "value"));
            break;
    }
    return d;
}

/// "loadList" without brackets, line feeds and backslashes, split at commas; quotation marks and spaces stay.
std::vector<std::string> LoadedList(const Table& record) {
    // For example, the text ["a", "b"] loses its brackets and gives two items, "a" with its
    // quotation marks and "b" with its marks and a leading space. A record without the member
    // gives an empty vector.
    std::string list = record["loadList"].Or<std::string>("");
    std::erase_if(list, [](char c) { return c == '[' || c == ']' || c == '\n' || c == '\\'; });
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= list.size()) {
        // Past the last comma find() returns npos; the minimum turns that into the end of the
        // text, so the last piece is cut like the others.
        const size_t comma = std::min(list.find(',', start), list.size());
        // Drops empty pieces. With a,,b the loop sees commas at 1 and 2, then the end at 4, and
        // stores just a and b.
        if (comma > start) items.push_back(list.substr(start, comma - start));
        // After the last piece this is size() + 1, which ends the loop; an empty text takes one
        // pass, stores nothing and leaves with start at 1.
        start = comma + 1;
    }
    return items;
}

// One row of the dispatch table: which command it answers, the log prefix, the dictionary layout
// and the slot to call.
struct StandingCase {
    Command code;
    const char* prefix;
    Shape shape;
    // A pointer to member, not to a callback: the table is shared and static, and the slot is read
    // from the receiver at the time of the message, so later setter calls take effect.
    DictAction QxAdiOSManager::*action;
};

}  // namespace

void QxAdiOSManager::PrintDebugLog(const std::string& content) const {
    // Only the writing is conditional. Callers join prefix and content before the call, so that
    // cost remains while EnablePrint is off.
    if (EnablePrint) Debugger::Log(content);
}

void QxAdiOSManager::OnReceivedMessage(const std::string& jsonStr) {
    using M = QxAdiOSManager;
    // Built once, on the first message. Each command has one row, and the search below stops at
    // the first match. A new standing event needs a Command value, a slot with its setter, and a
    // row here; without the row its messages fall through to the switch and are dropped.
    static const StandingCase kStanding[] = {
        {Command::BannerDidLoad, "banner 加载成功:", Shape::BannerLoad, &M::_bannerLoadAction},
        {Command::BannerDidLoadFail, "banner 加载失败:", Shape::Error, &M::_bannerFailAction},
        {Command::BannerWillPresent, "banner 展示广告:", Shape::Result, &M::_bannerWillPresentAction},
        {Command::BannerDidDismiss, "banner 关闭广告:", Shape::Result, &M::_bannerDidDismissAction},
        {Command::BannerLeaveApp, "banner 离开应用:", Shape::Result, &M::_bannerLeaveAppAction},
        {Command::BannerDidPayRevenue, "banner 获得奖励:", Shape::Paid, &M::_bannerDidPayRevenueAction},
        {Command::BannerDidClick, "banner 点击:", Shape::Result, &M::_bannerClickAction},
        {Command::BannerDidExpand, "banner 展开:", Shape::Result, &M::_bannerDidExpandAction},
        {Command::BannerDidCollapse, "banner 收起:", Shape::Result, &M::_bannerDidCollapseAction},
        {Command::InterstitialDidReceive, "Interstitial 加载成功:", Shape::DidLoad, &M::_interstitialDidReceiveAction},
        {Command::InterstitialDidFail, "Interstitial 加载失败:", Shape::Error, &M::_interstitialDidFailAction},
        {Command::InterstitialWillPresent, "Interstitial 打开:", Shape::Result, &M::_interstitialWillPresentAction},
        {Command::InterstitialFailToPresent, "Interstitial 打开失败:", Shape::PresentError,
         &M::_interstitialFailToPresentAction},
        {Command::InterstitialWillDismiss, "Interstitial 将要关闭:", Shape::Result, &M::_interstitialWillDismissAction},
        {Command::InterstitialDidDismiss, "Interstitial 关闭:", Shape::Close, &M::_interstitialDidDismissAction},
        {Command::InterstitialDidClick, "Interstitial 点击:", Shape::Result, &M::_interstitialDidClickAction},
        {Command::InterstitialDidRecordImpression, "Interstitial 展示价值:", Shape::Result,
         &M::_interstitialImpressionAction},
        {Command::InterstitialPayRevenue, "Interstitial 获得广告价值:", Shape::Paid, &M::_interstitialPaidEventAction},
        {Command::InterstitialLeaveApp, "Interstitial 离开应用:", Shape::Result, &M::_interstitialLeaveAppAction},
        {Command::RewardedDidReceive, "Rewarded 加载成功:", Shape::DidLoad, &M::_rewardedDidReceiveAction},
        {Command::RewardedFailToReceive, "Rewarded 加载失败:", Shape::Error, &M::_rewardedFailToReceiveAction},
        {Command::RewardedEarnReward, "Rewarded 获得激励:", Shape::EarnReward, &M::_rewardedEarnRewardAction},
        {Command::RewardedFailToPresent, "Rewarded 打开失败:", Shape::PresentError, &M::_rewardedFailToPresentAction},
        {Command::RewardedDidPresent, "Rewarded 打开成功:", Shape::Result, &M::_rewardedDidPresentAction},
        {Command::RewardedDidDismiss, "Rewarded 关闭:", Shape::Close, &M::_rewardedDidDismissAction},
        {Command::RewardedDidRecordImpression, "Rewarded 成功展示记录:", Shape::Result, &M::_rewardedImpressionAction},
        {Command::RewardedPayRevenue, "Rewarded 广告价值:", Shape::Paid, &M::_rewardedPaidEventAction},
        {Command::RewardedDidClick, "Rewarded 广告点击:", Shape::Result, &M::_rewardedDidClickAction},
        {Command::RewardedDidStartPlay, "Rewarded 视频播放:", Shape::Result, &M::_rewardedVideoDidStartAction},
        {Command::RewardedDidPlayEnd, "Rewarded 视频播放结束:", Shape::Result, &M::_rewardedVideoDidCompleteAction},
    };
    // Text that is no JSON throws here, before any callback is touched.
    const Table message = ParseJson(jsonStr).As<Table>();
    // The fallback is -1 because 0 is a real command, InitDidComplete; a message without "command"
    // matches nothing and ends in the default case.
    const auto code = static_cast<Command>(message["command"].Or<int32_t>(-1));
    // Content arrives as a text, not as a nested object, which is why it goes through ParseJson a
    // second time below.
    const std::string content = message["content"].Or<std::string>("");
    // Parsing is deferred because not every command carries JSON: the consent, tag and Other cases
    // use the content as plain text, and parsing it up front could throw for them.
    const auto record = [&] { return ParseJson(content).As<Table>(); };

    for (const StandingCase& c : kStanding) {
        if (c.code != code) continue;
        // Logged before the conversion, so a content that fails to parse still shows up in the
        // log.
        PrintDebugLog(c.prefix + content);
        // Runs even when the slot is empty, so malformed content throws whether or not a callback
        // is set.
        const StatusDictionary payload = Convert(c.shape, record());
        // A copy: the callback may replace itself.
        if (const DictAction action = this->*c.action) action(payload);
        // A command with a row never reaches the switch.
        return;
    }
    // The one-shot callbacks are taken out of their slot before they run, so that a request made inside them stays.
    switch (code) {
        case Command::InitDidComplete: {
            // With no init callback waiting, for example on a second completion message, the
            // content is not even parsed.
            if (!_initAction) return;
            const Table r = record();
            const StatusDictionary payload = sdk::NewDictionary();
            // A missing "success" counts as a failed init.
            payload.Set("success", r["success"].Or<bool>(false));
            payload.Set("mediation", TextOf(r, "platform"));
            payload.Set("conditionGroup", TextOf(r, "conditionGroup"));
            payload.Set("resultGroup", TextOf(r, "resultGroup"));
            // The payload is finished before the slot is emptied, so a parse error leaves the init
            // callback stored for a later message.
            std::exchange(_initAction, {})(payload);
            return;
        }
        case Command::GetInterstitials: {
            PrintDebugLog("Interstitial 获取加载好的插屏:" + content);
            // Parsed before the exchange for the same reason: if this throws, the waiting list
            // callback stays in its slot.
            const std::vector<std::string> ids = LoadedList(record());
            // An empty list is still delivered, so the requester gets its answer when nothing is
            // loaded.
            if (const ListAction action = std::exchange(_interstitialListAction, {})) action(ids);
            return;
        }
        case Command::GetRewardeds: {
            const std::vector<std::string> ids = LoadedList(record());
            if (const ListAction action = std::exchange(_rewardListAction, {})) action(ids);
            return;
        }
        case Command::RequestUMPConsent:
            // The callback gets the content text as it came, or an empty text when the message had
            // none.
            if (const TextAction action = std::exchange(_umpRequestAction, {})) action(content);
            return;
        case Command::RepresentUMPConsent:
            if (const TextAction action = std::exchange(_umpRepresentAction, {})) action(content);
            return;
        case Command::UpdateUserAdsTags: PrintDebugLog("ProcessUpdateUserAdsTags:" + content); return;
        // Calls the log directly, so these messages appear even with EnablePrint off.
        case Command::Other: Debugger::Log("其他错误" + content); return;
        // Unlisted numbers, such as 10 or the -1 fallback, are ignored without a log line.
        default: return;
    }
}

// The three init variants share _initAction. A second call before the InitDidComplete answer
// replaces the first callback, which then never runs.
void QxAdiOSManager::Init(int32_t, int32_t, DictAction action) {
    Debugger::Log("!!! __init");
    _initAction = std::move(action);
}

void QxAdiOSManager::InitMax(int32_t, const std::string&, DictAction action) {
    _initAction = std::move(action);
}

void QxAdiOSManager::InitLevelPlay(int32_t, const std::string&, DictAction action) {
    _initAction = std::move(action);
}

// The argument is not used or stored; the line goes to the log whatever EnablePrint says.
void QxAdiOSManager::AcceptedConsent(bool) {
    Debugger::Log("!!! AcceptedConsent");
}

void QxAdiOSManager::IsAgeRestrictedUser(bool) {
    Debugger::Log("!!! IsAgeRestrictedUser");
}

// Logs type and orientation as their numeric enum values; unit id and position are left out.
void QxAdiOSManager::LoadBanner(const std::string&, const QXAdvertise::AdSize& size, int32_t) {
    Debugger::Log(Format("!!! LoadBanner: adType:{0}  orientation:{1}", static_cast<int32_t>(size.GetAdType()),
                         static_cast<int32_t>(size.GetOrientation())));
}

void QxAdiOSManager::LoadBanner(const std::string& adUnitId, const QXAdvertise::AdSize& size, int32_t, int32_t) {
    // Both coordinates are dropped here and 0 is passed as the position, which the other overload
    // ignores too.
    LoadBanner(adUnitId, size, 0);
}

// Takes no callback: load results come as separate messages and go to the standing interstitial
// slots.
void QxAdiOSManager::LoadInterstitials(const std::vector<std::string>&) {
    Debugger::Log("!!! LoadInterstitials");
}

void QxAdiOSManager::RequestRewardedVideo(const std::vector<std::string>&) {
    Debugger::Log("!!! requestRewardedVideo");
}

void QxAdiOSManager::ShowInterstitials(const std::string&) {
    Debugger::Log("!!! showInterstitials");
}

void QxAdiOSManager::ShowLatestInterstitials() {
    Debugger::Log("!!! showLatestInterstitials");
}

void QxAdiOSManager::ShowRewardedAd(const std::string&) {
    Debugger::Log("!!! showRewardedAd");
}

void QxAdiOSManager::ShowLatestRewarded() {
    Debugger::Log("!!! showLatestRewarded");
}

// The callback waits for the GetInterstitials message. One slot holds one request, so asking again
// before the answer replaces the earlier callback.
void QxAdiOSManager::GetAllLoadedInterstitials(ListAction action) {
    Debugger::Log("!!! getAllLoadedInterstitials");
    _interstitialListAction = std::move(action);
}

// Uses its own slot, answered by GetRewardeds, so an interstitial and a rewarded query can wait at
// the same time.
void QxAdiOSManager::GetAllLoadedRewardedVideo(ListAction action) {
    Debugger::Log("!!! getAllLoadedRewardedVideo");
    _rewardListAction = std::move(action);
}

// Leaves EnablePrint as it is; that field alone decides what PrintDebugLog writes.
void QxAdiOSManager::EnableLog(bool) {
    Debugger::Log("!!! EnableLog");
}

void QxAdiOSManager::EnablePreLoadAd(bool) {
    Debugger::Log("!!! EnablePreLoadAd");
}

// The request and the form have separate slots, so a RepresentUMPConsent answer cannot use up the
// callback stored here.
void QxAdiOSManager::RequestUmpConsentForm(bool, TextAction action) {
    _umpRequestAction = std::move(action);
}

void QxAdiOSManager::RepresentUmpConsentForm(TextAction action) {
    _umpRepresentAction = std::move(action);
}

// Gives the reflection layer the members listed here; the setters and request methods are not
// among them and stay reachable from C++ alone.
void QxAdiOSManager::Describe(Class<QxAdiOSManager>& type) {
    type.Summary(
            "The iOS side of the ad platform layer: the native ad SDK answers through `OnReceivedMessage` with a "
            "command message {\"command\", \"content\"}, which becomes the dictionary, text or list of the callback "
            "stored for that kind of answer. The init, loaded-list and consent callbacks are one-shot; all others "
            "stand until replaced. On Android the request operations do nothing but log, and nothing makes the "
            "receiver.")
        .StaticProperty("Instance", [] { return kiln::Handle<QxAdiOSManager>(Instance()); })
        .Doc("The one receiver of the ad SDK's iOS messages, made on first use.")
        .Method("OnReceivedMessage", &QxAdiOSManager::OnReceivedMessage)
        .Doc("Throws `kiln::FormatError` for a message or a content that is no JSON.", {"jsonStr"})
        .Method("PrintDebugLog", &QxAdiOSManager::PrintDebugLog)
        .Doc("Writes to the log while `EnablePrint` is on.", {"content"})
        .Field("EnablePrint", &QxAdiOSManager::EnablePrint)
        .Doc("Whether the receiver writes what it receives to the log.");
}
KILN_CLASS(QxAdiOSManager, kiln::Behaviour);

}  // namespace zib::QXAdvertiseiOS
