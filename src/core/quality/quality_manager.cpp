/*
 * Gets the device's quality level from a global script function and keeps the first successful
 * answer. AskScripts does the asking, both for the kept level and for the per-platform functions
 * offered to scripts, which store nothing. While the scripts cannot be asked, callers get High and
 * a success flag of false. ChangeQualityLevel sets the kept level directly, without marking it as
 * answered.
 */
#include "core/quality/quality_manager.h"

#include "core/log/debugger.h"
#include "core/scripts/lua_host_manager.h"
#include "core/slots.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

using namespace kiln;

// Each name serves twice, as the script global that is called and as the name under which Describe
// registers the function. They are arrays because a string literal cannot be a template argument.
constexpr char kAndroid[] = "GetAndroidQualityLevel";
constexpr char kIOS[] = "GetIOSQualityLevel";
constexpr char kPC[] = "GetPCQualityLevel";
constexpr char kOther[] = "GetOtherQualityLevel";

QualityLevel AskScripts(std::string_view funcName, bool& success) {
    // Cleared first and set only after the call has returned, so an early return or an exception
    // in the script leaves it false.
    success = false;
    if (!LuaHostManager::m_LuaEnv) {
        Debugger::LogWarning("[QualityManager]_GetQualityLevel error: luaEnv is null!");
        return QualityLevel::High;
    }
    const Value function = LuaHostManager::m_LuaEnv->Globals()[funcName];
    // Covers a global that is absent as well as one that holds something else.
    if (!function.IsFunction()) {
        Debugger::LogWarningFormat("[QualityManager]_GetQualityLevel error: func is null! funcName={0}", funcName);
        return QualityLevel::High;
    }
    const QualityLevel answer = function.As<Callback<QualityLevel()>>()();
    success = true;
    // The answer is not checked against a range, so Unknown also counts as an answer.
    return answer;
}

// Fixes the function name at compile time, which leaves a signature with just the success flag for
// registration. Each call asks the scripts again.
template <const char* kFunction>
QualityLevel Ask(bool& success) {
    return AskScripts(kFunction, success);
}

}  // namespace

QualityLevel QualityManager::GetQualityLevel(bool& success) {
    // Passing isInit as the success flag makes the first answer final: later calls skip the
    // scripts. After a failed attempt it stays false, the level is High, and the next call asks
    // again.
    if (!isInit) level = AskScripts(kAndroid, isInit);
    success = isInit;
    return level;
}

QualityLevel QualityManager::GetQualityLevel() {
    bool success = false;
    return GetQualityLevel(success);
}

void QualityManager::ChangeQualityLevel(QualityLevel newLevel) {
    // Depends on the enumerators running in order from Lowest to High. Unknown and values outside
    // that range change nothing.
    if (newLevel < QualityLevel::Lowest || newLevel > QualityLevel::High) return;
    level = newLevel;
    // Comes after the new level is stored, so that code run from here on sees it.
    Slots::ClearSharedFontMaterials();
}

int QualityManager::GetNumByName(std::string_view graphicsDeviceName) {
    constexpr std::string_view kDigits = "0123456789";
    // Without a digit the search gives npos, which substr would reject by throwing; the size is
    // accepted and gives an empty rest.
    const size_t first = std::min(graphicsDeviceName.find_first_of(kDigits), graphicsDeviceName.size());
    const std::string_view rest = graphicsDeviceName.substr(first);
    // Takes the first run of digits only: "GPU-G76 MC4" gives 76, not 764. An empty run, or one
    // that does not parse as an int, gives 0.
    return ParseNumber<int>(rest.substr(0, rest.find_first_not_of(kDigits))).value_or(0);
}

// The entry registered under kAndroid differs from GetQualityLevel, though both call the same
// script function: it asks every time and leaves the kept level alone.
void QualityManager::Describe(Class<QualityManager>& type) {
    type.Summary("The device's quality level, which the scripts decide. Main thread only.")
        .Static("GetQualityLevel", Overload<bool&>(&GetQualityLevel))
        .Doc("Asks the scripts until they have answered once. Until then it warns, and gives `High` without success.",
             {"success"})
        .Static("IsLowestQuality", &IsLowestQuality)
        .Doc("Whether the device's level is `Lowest`.")
        .Static("IsLowQuality", &IsLowQuality)
        .Doc("Whether the device's level is `Low`.")
        .Static("IsMediumQuality", &IsMediumQuality)
        .Doc("Whether the device's level is `Medium`.")
        .Static("IsHighQuality", &IsHighQuality)
        .Doc("Whether the device's level is `High`.")
        .Static("ChangeQualityLevel", &ChangeQualityLevel)
        .Doc("Takes `Lowest` to `High`. The scripts' first answer, if it is still to come, replaces it.", {"newLevel"})
        .Static(kAndroid, &Ask<kAndroid>)
        .Doc("Asks the scripts' global function of that name for the `QualityLevel`; the one that this build uses.",
             {"success"})
        .Static(kIOS, &Ask<kIOS>)
        .Doc("Asks the scripts' global function of that name for the `QualityLevel`, for iOS.", {"success"})
        .Static(kPC, &Ask<kPC>)
        .Doc("Asks the scripts' global function of that name for the `QualityLevel`, for a desktop.", {"success"})
        .Static(kOther, &Ask<kOther>)
        .Doc("Asks the scripts' global function of that name for the `QualityLevel`, for any other platform.",
             {"success"})
        .Static("GetNumByName", &GetNumByName)
        .Doc("The first number in a graphics device's name, or 0.", {"graphicsDeviceName"})
        .StaticField("LowestOutlineWidth", &LowestOutlineWidth)
        .Doc("The widest text outline at the `Lowest` level, in pixels.")
        .StaticField("LowOutlineWidth", &LowOutlineWidth)
        .Doc("The widest text outline at the `Low` level, in pixels.")
        .Static("ChangeLowestOutlineWidth", [](int value) { LowestOutlineWidth = value; })
        .Doc("Sets `LowestOutlineWidth`.", {"value"})
        .Static("ChangeLowOutlineWidth", [](int value) { LowOutlineWidth = value; })
        .Doc("Sets `LowOutlineWidth`.", {"value"});
}

KILN_CLASS(QualityManager);
// Unknown can come from the scripts, but ChangeQualityLevel does not accept it.
KILN_ENUM(QualityLevel, Unknown, Lowest, Low, Medium, High);
KILN_ENUM_SUMMARY(
    QualityLevel, "How much the device can draw, which the scripts' `GetAndroidQualityLevel` answers.",
    "Unknown: The scripts could not tell the level; the start-up then treats it as `Lowest`, text outlines as `Low`.",
    "Lowest: The weakest devices: a lower frame rate, the smallest resolution, the thinnest outlines and no outline "
    "shadows.",
    "Low: Weak devices: a lower frame rate, a reduced resolution, and outlines no wider than `LowOutlineWidth`.",
    "Medium: The full resolution; thick outlines draw with their medium shader.",
    "High: The full resolution and the best outlines; also what is given while the scripts cannot be asked.");

}  // namespace zib
