/*
 * Maps a rating text and a region number to enums, with a fallback for unknown input.
 */
#include "ads/common/enum_utils.h"

namespace zib::QXAdvertise {

AdContentRating EnumUtils::FormatAdContentRating(const std::optional<std::string>& rating) {
    // A null optional equals no text, so it falls through to the end, as does "g".
    if (rating == "G") return AdContentRating::MaxAdContentRatingG;
    if (rating == "PG") return AdContentRating::MaxAdContentRatingPG;
    if (rating == "T") return AdContentRating::MaxAdContentRatingT;
    return AdContentRating::MaxAdContentRatingMA;
}

LawRegion EnumUtils::FormatLawRegion(int32_t region) {
    return region == 1 ? LawRegion::LawRegionCOPPA : LawRegion::LawRegionGDPR;
}

}  // namespace zib::QXAdvertise
