/*
 * Keeps the current language code, stores it in the preferences and tells registered handlers when
 * it changes. The code is settled on the first read, from the saved preference or else from the
 * device's language, and that read goes through SetLanguage like any later change. Game texts are
 * not held here: GetLocalizeText passes the key to a function that the scripts set beforehand. One
 * table of codes serves both the lookup by enum and the constants shown to scripts.
 */
#include "core/locale/localize_manager.h"

#include "core/log/debugger.h"
#include "platform/base/immortal.h"
#include "platform/device/preferences.h"
#include "platform/device/system_info.h"

namespace zib {
namespace {

using namespace kiln;

// The codes are also what the preferences store and what CSLocalize looks up in its file, so
// changing one cuts it off from saved choices and existing texts. An enum member without a row
// here gets "EN" and no constant in LanguageType.
constexpr std::pair<EnumLanguage, std::string_view> kCodes[] = {
    {EnumLanguage::Chinese, "CN"},    {EnumLanguage::ChineseTraditional, "ZH_T"},
    {EnumLanguage::English, "EN"},    {EnumLanguage::Spanish, "ES"},
    {EnumLanguage::Portuguese, "PT"}, {EnumLanguage::French, "FR"},
    {EnumLanguage::Italian, "IT"},    {EnumLanguage::German, "DE"},
    {EnumLanguage::Russian, "RU"},    {EnumLanguage::Japanese, "JP"},
    {EnumLanguage::Dutch, "NL"},      {EnumLanguage::Turkish, "TR"},
    {EnumLanguage::Polish, "PL"},
};

// Matches the device's language by name against the members of EnumLanguage: "German" gives
// German, while a name that is no member gives English.
EnumLanguage DeviceLanguage() {
    const std::string name = SystemInfo::Language();
    // The enum calls this member Chinese, so the lookup by name below would miss it and fall back
    // to English.
    if (name == "ChineseSimplified") return EnumLanguage::Chinese;
    const auto member = enumInfoOf<EnumLanguage>->ValueOf(name);
    return member ? static_cast<EnumLanguage>(*member) : EnumLanguage::English;
}

void CheckLongTextContent(const std::string& /*value*/, const Handle<Component>& /*text*/) {}

}  // namespace

// An empty _language means that none has been chosen yet. With nothing saved on a French device,
// the first call stores "FR", runs the switch handlers and returns "FR"; later calls just return
// it.
std::string LocalizeManager::Language() {
    if (Instance()._language.empty()) {
        const std::string saved = Preferences::GetString(LanguageKey);
        SetLanguage(saved.empty() ? GetLanguageByEnum(DeviceLanguage()) : saved);
    }
    return Instance()._language;
}

// Takes the code as it is, without looking it up in kCodes. An empty code put in place of another
// makes the next Language call choose afresh from the device.
void LocalizeManager::SetLanguage(const std::string& code) {
    LocalizeManager& self = Instance();
    // Keeps handlers from running, and the preference from being written, when nothing changes.
    if (code == self._language) return;
    Preferences::SetString(LanguageKey, code);
    // Set before the handlers run, so that one calling Language gets the new code and does not
    // start the first-time choice again.
    self._language = code;
    self._onLanguageSwitchHandler.Invoke();
}

std::string LocalizeManager::GetLanguageByEnum(EnumLanguage lang) {
    for (const auto& [language, code] : kCodes) {
        if (language == lang) return std::string(code);
    }
    return "EN";
}

// Gives back the handler it was passed, so that the caller has something to hand to
// RemoveLanguageSwitchHandler. A handler registered before the language is first read is also
// called for that first choice.
Action LocalizeManager::RegLanguageSwitchHandler(Action handler) {
    Instance()._onLanguageSwitchHandler.AddListener(handler);
    return handler;
}

void LocalizeManager::RemoveLanguageSwitchHandler(const Action& handler) {
    Instance()._onLanguageSwitchHandler.RemoveListener(handler);
}

void LocalizeManager::SetLuaLocalizeFunc(Callback<std::string(const std::string&)> func) {
    // The function belongs to the run of the scripts that set it: a new environment starts without one.
    AtProcessStateReset([] { Instance()._luaLocalizeFunc = {}; });
    // Replaces any function set earlier; there is one at a time.
    Instance()._luaLocalizeFunc = std::move(func);
}

std::string LocalizeManager::GetLocalizeText(const std::string& localizeKey) {
    // The key goes to the scripts as it is, and their answer comes back unchanged, with no
    // fallback to another language here.
    if (Instance()._luaLocalizeFunc) return Instance()._luaLocalizeFunc(localizeKey);
    Debugger::LogError("LocalizeManager:GetLocalizeText _luaLocalizeFunc is nil!");
    return {};
}

void LocalizeManager::LanguageType::Describe(Class<LanguageType>& type) {
    // The constant's name comes from the enum member and its value from the table, so a new row in
    // kCodes appears to scripts without a change here.
    for (const auto& [language, code] : kCodes) {
        type.Constant(ToText(language), code).Doc("The language's code, as `LocalizeManager.Language` holds it.");
    }
}

void LocalizeManager::Describe(Class<LocalizeManager>& type) {
    Singleton::Describe(type);
    type.Summary(
            "Holds the player's language, and hands out the game's texts through a function of the scripts. Main "
            "thread only.")
        .Constant("LanguageKey", LanguageKey)
        .Doc("The preference that keeps the player's language code.")
        .Constant("LanguageType", TypeOf<LanguageType>())
        .Doc("The codes by language name: `LanguageType.English` is \"EN\".")
        .StaticProperty("Language", &Language, &SetLanguage)
        .Doc("A code such as \"EN\": the one in the preferences, or at first that of the device's language.")
        .Static("SetLuaLocalizeFunc", &SetLuaLocalizeFunc)
        .Doc("Sets the scripts' function that gives the text of a key in the player's language.", {"func"});
    DescribeBothWays<&GetLanguageByEnum>(
        type, "GetLanguageByEnum", {"lang"},
        "The code of the `EnumLanguage`, such as \"EN\"; \"EN\" for what is no member.");
    DescribeBothWays<&RegLanguageSwitchHandler>(type, "RegLanguageSwitchHandler", {"handler"},
                                                "Returns the handler, to be removed with.");
    DescribeBothWays<&RemoveLanguageSwitchHandler>(type, "RemoveLanguageSwitchHandler", {"handler"},
                                                   "Stops calling a handler that `RegLanguageSwitchHandler` returned.");
    DescribeBothWays<&GetLocalizeText>(
        type, "GetLocalizeText", {"localizeKey"},
        "Before the scripts have set their function, logs an error and gives the empty text.");
    DescribeBothWays<&CheckLongTextContent>(type, "CheckLongTextContent", {"value", "text"},
                                            "Does nothing: kept for scripts that still call it.");
}

KILN_CLASS(LocalizeManager);
KILN_CLASS(LocalizeManager::LanguageType);
KILN_SUMMARY(LocalizeManager::LanguageType, "Each language's code under the language's name.");
// These names matter beyond scripts: DeviceLanguage compares them with the device's language name,
// so renaming a member would send its devices to English.
KILN_ENUM(EnumLanguage, Chinese, Dutch, English, French, German, Italian, Japanese, Polish, Portuguese, Russian,
          Spanish, Turkish, ChineseTraditional);
KILN_ENUM_SUMMARY(EnumLanguage, "The languages of the client's texts.",
                  "Chinese: Simplified Chinese, code \"CN\"; also a device that reports \"ChineseSimplified\".",
                  "Dutch: Code \"NL\".",
                  "English: Code \"EN\"; also the language of a device whose language is none of these.",
                  "French: Code \"FR\".", "German: Code \"DE\".", "Italian: Code \"IT\".", "Japanese: Code \"JP\".",
                  "Polish: Code \"PL\".", "Portuguese: Code \"PT\".", "Russian: Code \"RU\".", "Spanish: Code \"ES\".",
                  "Turkish: Code \"TR\".", "ChineseTraditional: Traditional Chinese, code \"ZH_T\".");

}  // namespace zib
