/*
 * Reads the consent values kept in Android's default shared preferences and grades the purpose
 * string into four levels. Each read fetches the preferences again through Java, so this code
 * caches nothing. Grade itself makes no Java call and depends only on the string it is given.
 */
#include "ads/ump_utils.h"

#include <array>

#include "platform/java/java_object.h"

namespace zib::Script {
namespace {

using namespace kiln;

constexpr std::array<size_t, 7> kCorePurposes{1, 2, 3, 4, 7, 9, 10};
constexpr std::string_view kAllGiven = "11111111111";

JavaObject Preferences() {
    const JavaObject activity = JavaClass("kiln.device.Player").GetStatic<JavaObject>("currentActivity");
    return JavaClass("android.preference.PreferenceManager")
        .CallStatic<JavaObject>("getDefaultSharedPreferences", activity);
}

}  // namespace

std::optional<std::string> UMPUtils::GetUmpIABValueForString(const std::string& key) {
    return Preferences().Call<std::optional<std::string>>("getString", key, JavaValue::Null("java.lang.String"));
}

int32_t UMPUtils::GetUmpIABValueForInt(const std::string& key) {
    return Preferences().Call<int32_t>("getInt", key, 0);
}

std::optional<std::string> UMPUtils::GetUmpPurposeConsentsString() {
    return GetUmpIABValueForString(kPurposeConsents);
}

UMPUtils::PurposeConsentState UMPUtils::GetUmpPurposeConsentState() {
    return Grade(GetUmpPurposeConsentsString());
}

UMPUtils::PurposeConsentState UMPUtils::Grade(const std::optional<std::string>& consents) {
    if (!consents || consents->empty() || *consents == "0") return PurposeConsentState::DeniedAll;
    if (*consents == kAllGiven) return PurposeConsentState::AuthorizeAll;
    for (const size_t purpose : kCorePurposes) {
        // Purposes count from 1 and characters from 0, so purpose 10 is character 9. The length is
        // tested first: "1111" passes purposes 1 to 4, then is too short for 7 and gives
        // DeniedCore.
        if (consents->size() < purpose || (*consents)[purpose - 1] != '1') return PurposeConsentState::DeniedCore;
    }
    return PurposeConsentState::AuthorizeCore;
}

}  // namespace zib::Script
