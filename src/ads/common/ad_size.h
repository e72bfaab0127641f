#pragma once

#include <cstdint>

// The ad platform layer's shared values.

namespace zib::QXAdvertise {

/// A banner's size as the SDK takes it.
class AdSize {
public:
    enum class AdType : int32_t { Standard = 0, AnchoredAdaptive = 1 };
    enum class Orientation : int32_t { Current = 0, Landscape = 1, Portrait = 2 };

    static const AdSize Banner;
    static const AdSize MediumRectangle;
    static const AdSize FullBanner;
    static const AdSize LargeBanner;

    AdSize(int32_t width, int32_t height, AdType type = AdType::Standard,
           Orientation orientation = Orientation::Current)
        : m_Type(type), m_Orientation(orientation), m_Width(width), m_Height(height) {}

    /// Of no height: the SDK fits it to the width.
    static AdSize CreateAnchoredAdaptiveAdSize(int32_t width, Orientation orientation);
    static AdSize GetLandscapeAnchoredAdaptiveBannerAdSizeWithWidth(int32_t width);
    static AdSize GetPortraitAnchoredAdaptiveBannerAdSizeWithWidth(int32_t width);
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int32_t width);

    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    AdType GetAdType() const { return m_Type; }
    Orientation GetOrientation() const { return m_Orientation; }
    void SetOrientation(Orientation orientation) { m_Orientation = orientation; }

    bool operator==(const AdSize&) const = default;
    /// 781, then each of width, height, type and orientation mixed in as h * 11 ^ field, wrapping in 32 bits.
    int32_t GetHashCode() const;

private:
    AdType m_Type;
    Orientation m_Orientation;
    int32_t m_Width;
    int32_t m_Height;
};

enum class AdPosition : int32_t { Top = 0, Bottom = 1, Center = 6 };

}  // namespace zib::QXAdvertise

namespace zib::QXAdvertise::Scripts::Common {

enum class Mediation : int32_t { Admob = 0, Max = 1, LevelPlay = 2 };
enum class DefaultAdType : int32_t { Interstitial = 0, Rewarded = 1 };

/// The mediation names that init results carry.
struct Platform {
    static constexpr char Admob[] = "admob";
    static constexpr char Max[] = "max";
    static constexpr char LevelPlay[] = "levelplay";
};

}  // namespace zib::QXAdvertise::Scripts::Common
