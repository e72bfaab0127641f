/*
 * Defines the fixed banner sizes, builds the adaptive ones from a width, and hashes the same four
 * fields that equality compares, so equal sizes hash alike.
 */
#include "ads/common/ad_size.h"

namespace zib::QXAdvertise {

// Other files' static initializers should not rely on these four, as the order of initialization
// across files is not fixed.
const AdSize AdSize::Banner(320, 50);
const AdSize AdSize::MediumRectangle(300, 250);
const AdSize AdSize::FullBanner(468, 60);
const AdSize AdSize::LargeBanner(728, 90);

AdSize AdSize::CreateAnchoredAdaptiveAdSize(int32_t width, Orientation orientation) {
    return AdSize(width, 0, AdType::AnchoredAdaptive, orientation);
}

AdSize AdSize::GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int32_t width) {
    return CreateAnchoredAdaptiveAdSize(width, Orientation::Landscape);
}

AdSize AdSize::GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(int32_t width) {
    return CreateAnchoredAdaptiveAdSize(width, Orientation::Portrait);
}

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int32_t width) {
    return CreateAnchoredAdaptiveAdSize(width, Orientation::Current);
}

// For Banner, 781 ^ 320 is 589, then 589 * 11 ^ 50 is 6525, and two more rounds with zero fields
// give 789525.
int32_t AdSize::GetHashCode() const {
    // Unsigned, so that the products wrap rather than overflow.
    uint32_t hash = 781u ^ static_cast<uint32_t>(m_Width);
    hash = hash * 11u ^ static_cast<uint32_t>(m_Height);
    hash = hash * 11u ^ static_cast<uint32_t>(m_Type);
    hash = hash * 11u ^ static_cast<uint32_t>(m_Orientation);
    return static_cast<int32_t>(hash);
}

}  // namespace zib::QXAdvertise
