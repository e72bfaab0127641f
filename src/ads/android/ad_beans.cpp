/*
 * Copies the ad SDK's Java objects into plain records and turns those into dictionaries and log
 * text. Each From keeps a static table that pairs a Java getter with a field, built on the first
 * call and reused by later ones. The mediation platform is the one piece of shared state: it
 * belongs to no single ad, and ToDictionary adds it to each payload. InitParams goes the other
 * way, from C++ to a new Java object.
 */
#include "ads/android/ad_beans.h"

#include <array>
#include <mutex>

#include "platform/base/format.h"
#include "platform/java/java_bean.h"

namespace zib::QXAdvertise::Android::Bean {
namespace {

using namespace kiln;

// Written by the init listener on an SDK thread, read by every payload.
std::mutex platformLock;
Text platform;

// The converter for fields that are plain strings and cannot hold a Java null.
std::string OrEmpty(const Text& text) {
    return text.value_or("");
}

}  // namespace

AdData AdData::From(const JavaObject& ajo, bool withValue) {
    static const auto bean = JavaBean<AdData>()
                                 .Get("getAdUnitId", &AdData::AdUnitId)
                                 .Get("getMediationAdapterClassName", &AdData::MediationAdapterClassName)
                                 .Get("isSdkReissueEvent", &AdData::SdkEvent)
                                 .Get("getCurrentAdapterResponseInfo", &AdData::ResponseInfo)
                                 .Get("getRealPlacementId", &AdData::RealPlacementId);
    // Built from a copy of the first table, so the getter added here does not reach reads without
    // the value, which leave ValueMicros at 0.
    static const auto withValueBean = JavaBean<AdData>(bean).Get("getValueMicros", &AdData::ValueMicros);
    return (withValue ? withValueBean : bean).Read(ajo);
}

// Returns a copy made under the lock, so the caller's text stays whole if SetPlatform runs
// meanwhile.
Text AdData::Platform() {
    const std::scoped_lock lock(platformLock);
    return platform;
}

void AdData::SetPlatform(const Text& value) {
    const std::scoped_lock lock(platformLock);
    platform = value;
}

StatusDictionary AdData::ToDictionary(bool withValue) const {
    const StatusDictionary result = sdk::NewDictionary();
    result.Set("adUnitId", sdk::ToValue(AdUnitId));
    result.Set("adSource", sdk::ToValue(MediationAdapterClassName));
    result.Set("responseInfo", sdk::ToValue(ResponseInfo));
    // Taken at the time of conversion and not when the ad was read, so a platform set in between
    // shows up here.
    result.Set("mediation", sdk::ToValue(Platform()));
    result.Set("realPlacementId", sdk::ToValue(RealPlacementId));
    if (withValue) result.Set("value", ValueMicros);
    return result;
}

std::string AdData::ToString() const {
    // The value is printed in any case, as 0 when From was not asked to read it.
    return Format("adUnitId = {0}, adSource = {1}, sdkEvent = {2}, realPlacementId = {3}, valueMicros = {4}",
                  AdUnitId.value_or(""), MediationAdapterClassName.value_or(""), SdkEvent ? "True" : "False",
                  RealPlacementId.value_or(""), ValueMicros);
}

AdError AdError::From(const JavaObject& ajo) {
    static const auto bean = JavaBean<AdError>()
                                 .Get("getCode", &AdError::Code)
                                 .Get("getMessage", &AdError::Msg)
                                 .Get("getCurrentResponseInfo", &AdError::ResponseInfo);
    // A null error must not go through the table, which would leave both texts unset; they are set
    // to empty texts instead, and the code stays 0.
    if (ajo) return bean.Read(ajo);
    AdError error;
    error.Msg = "";
    error.ResponseInfo = "";
    return error;
}

std::string AdError::ToString() const {
    return Format("code = {0}, msg = {1}", Code, Msg.value_or(""));
}

AdValue AdValue::From(const JavaObject& ajo) {
    static const auto bean = JavaBean<AdValue>()
                                 .Get("getCurrencyCode", &AdValue::CurrencyCode)
                                 .Get("getPrecisionType", &AdValue::PrecisionType)
                                 .Get("getValueMicros", &AdValue::ValueMicros);
    return bean.Read(ajo);
}

std::string AdValue::ToString() const {
    return Format("currencyCode = {0}, precisionType = {1}, valueMicros = {2}", CurrencyCode.value_or(""),
                  PrecisionType, ValueMicros);
}

RewardItem RewardItem::From(const JavaObject& ajo) {
    // Type is a plain string, hence the OrEmpty converter on that getter alone.
    static const auto bean =
        JavaBean<RewardItem>().Get("getType", &RewardItem::Type, &OrEmpty).Get("getAmount", &RewardItem::Amount);
    return bean.Read(ajo);
}

void InitParams::SetMaxAdContentRating(int32_t rating) {
    static constexpr std::array<const char*, 4> kRatings{"G", "PG", "T", "MA"};
    // A rating of 2 gives "T"; -1 or 4 is outside the array and changes nothing.
    if (rating >= 0 && rating < static_cast<int32_t>(kRatings.size())) m_Rating = kRatings[rating];
}

void InitParams::SetRegion(int32_t region) {
    if (region == 0 || region == 1) m_Region = region;
}

// Makes a new Java object on each call, so setters called afterwards do not change one already
// handed out.
JavaObject InitParams::ToAndroidObject() const {
    const JavaObject params = JavaClass("com.hovarin.ad.bean.InitParams").New();
    params.Call("setMaxAdContentRating", m_Rating);
    params.Call("setRegion", m_Region);
    params.Call("setAppKey", m_AppKey);
    return params;
}

}  // namespace zib::QXAdvertise::Android::Bean
