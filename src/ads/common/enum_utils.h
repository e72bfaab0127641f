#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zib::QXAdvertise {

enum class AdContentRating : int32_t {
    MaxAdContentRatingG = 0,
    MaxAdContentRatingPG = 1,
    MaxAdContentRatingT = 2,
    MaxAdContentRatingMA = 3,
};

enum class LawRegion : int32_t { LawRegionGDPR = 0, LawRegionCOPPA = 1 };

struct EnumUtils {
    /// "G", "PG" and "T"; anything else, null included, is rated "MA".
    static AdContentRating FormatAdContentRating(const std::optional<std::string>& rating);
    /// 1 is COPPA, anything else GDPR.
    static LawRegion FormatLawRegion(int32_t region);
};

}  // namespace zib::QXAdvertise
