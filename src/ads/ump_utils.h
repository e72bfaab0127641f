#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zib::Script {

/// The IAB TCF consents that the consent form stores in the device's default preferences.
class UMPUtils {
public:
    enum class PurposeConsentState : int32_t { AuthorizeAll = 0, AuthorizeCore = 1, DeniedCore = 2, DeniedAll = 3 };

    static constexpr char kPurposeConsents[] = "IABTCF_PurposeConsents";

    /// Null when absent.
    static std::optional<std::string> GetUmpIABValueForString(const std::string& key);
    /// 0 when absent.
    static int32_t GetUmpIABValueForInt(const std::string& key);
    static std::optional<std::string> GetUmpPurposeConsentsString();
    /// Nothing stored or "0": denied all. Eleven ones: authorised all. Else the core purposes 1, 2, 3, 4, 7, 9 and 10
    /// all given: authorised core; any one missing: denied core.
    static PurposeConsentState GetUmpPurposeConsentState();
    /// The grading of a consent string.
    static PurposeConsentState Grade(const std::optional<std::string>& consents);
};

}  // namespace zib::Script
