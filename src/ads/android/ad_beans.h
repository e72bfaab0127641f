#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/java/java_object.h"
#include "sdk/common/results.h"

// The ad SDK's callback objects as records, read by getter name. A null object reads as the record as made.

namespace zib::QXAdvertise::Android::Bean {

using Text = std::optional<std::string>;
using sdk::StatusDictionary;

/// The ad that a callback is about.
struct AdData {
    Text AdUnitId;
    Text MediationAdapterClassName;
    bool SdkEvent = false;
    Text ResponseInfo;
    Text RealPlacementId;
    int64_t ValueMicros = 0;

    /// The value is read only `withValue`.
    static AdData From(const kiln::JavaObject& ajo, bool withValue = false);

    /// The mediation of the latest init result; null before the first. Any thread.
    static Text Platform();
    static void SetPlatform(const Text& platform);

    /// "adUnitId", "adSource", "responseInfo", "mediation", "realPlacementId", and "value" when asked.
    StatusDictionary ToDictionary(bool withValue = false) const;
    std::string ToString() const;
};

struct AdError {
    int32_t Code = 0;
    Text Msg;
    Text ResponseInfo;

    /// A null error has the empty texts.
    static AdError From(const kiln::JavaObject& ajo);
    std::string ToString() const;
};

struct AdValue {
    Text CurrencyCode;
    int32_t PrecisionType = 0;
    int64_t ValueMicros = 0;

    static AdValue From(const kiln::JavaObject& ajo);
    std::string ToString() const;
};

/// A reward; a null item has the empty type and no amount.
struct RewardItem {
    std::string Type;
    int32_t Amount = 0;

    static RewardItem From(const kiln::JavaObject& ajo);
};

/// What init hands the SDK. Ratings 0 to 3 are "G", "PG", "T" and "MA"; regions 0 and 1. Other values keep what was
/// set before.
class InitParams {
public:
    void SetMaxAdContentRating(int32_t rating);
    void SetRegion(int32_t region);
    void SetAppKey(const Text& appKey) { m_AppKey = appKey.value_or(""); }

    const std::string& MaxAdContentRating() const { return m_Rating; }
    int32_t Region() const { return m_Region; }

    kiln::JavaObject ToAndroidObject() const;

private:
    std::string m_Rating;
    int32_t m_Region = 0;
    std::string m_AppKey;
};

}  // namespace zib::QXAdvertise::Android::Bean
