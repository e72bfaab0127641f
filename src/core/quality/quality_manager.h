#pragma once

#include <string_view>

#include "platform/reflect/fwd.h"

namespace zib {

enum class QualityLevel { Unknown, Lowest, Low, Medium, High };

/// The device's quality level, which the scripts decide. Main thread only.
class QualityManager {
public:
    static void Describe(kiln::Class<QualityManager>& type);

    /// Asks the scripts until they have answered once. Until then it warns, and gives `High` without success.
    static QualityLevel GetQualityLevel(bool& success);
    static QualityLevel GetQualityLevel();
    static bool IsLowestQuality() { return GetQualityLevel() == QualityLevel::Lowest; }
    static bool IsLowQuality() { return GetQualityLevel() == QualityLevel::Low; }
    static bool IsMediumQuality() { return GetQualityLevel() == QualityLevel::Medium; }
    static bool IsHighQuality() { return GetQualityLevel() == QualityLevel::High; }
    /// Takes `Lowest` to `High`. The scripts' first answer, if it is still to come, replaces it.
    static void ChangeQualityLevel(QualityLevel newLevel);

    /// The first number in a graphics device's name, or 0.
    static int GetNumByName(std::string_view graphicsDeviceName);

    // The widest text outlines at the lower levels.
    static inline int LowestOutlineWidth = 2;
    static inline int LowOutlineWidth = 4;

private:
    static inline bool isInit = false;
    static inline QualityLevel level = QualityLevel::Unknown;
};

}  // namespace zib
