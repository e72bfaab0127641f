#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/base/signal.h"

namespace zib {

enum class EnumLanguage {
    Chinese = 6,
    Dutch = 9,
    English = 10,
    French = 14,
    German = 15,
    Italian = 21,
    Japanese = 22,
    Polish = 27,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Turkish = 37,
    ChineseTraditional = 41,
};

/// Holds the player's language, and hands out the game's texts through a function of the scripts. Main thread only.
class LocalizeManager final : public Singleton<LocalizeManager> {
public:
    /// Shows scripts each language's code under the language's name.
    struct LanguageType {
        static void Describe(kiln::Class<LanguageType>& type);
    };

    static constexpr char LanguageKey[] = "LanguageKey";

    static void Describe(kiln::Class<LocalizeManager>& type);

    /// A code such as "EN": the one in the preferences, or at first that of the device's language.
    static std::string Language();
    /// A different code is stored, and announced to the switch handlers.
    static void SetLanguage(const std::string& code);
    /// "EN" for what is no member.
    static std::string GetLanguageByEnum(EnumLanguage lang);

    /// Returns the handler, to be removed with.
    static kiln::Action RegLanguageSwitchHandler(kiln::Action handler);
    static void RemoveLanguageSwitchHandler(const kiln::Action& handler);

    static void SetLuaLocalizeFunc(kiln::Callback<std::string(const std::string&)> func);
    /// Before the scripts have set their function, logs an error and gives the empty text.
    static std::string GetLocalizeText(const std::string& localizeKey);

private:
    std::string _language;
    kiln::Signal<> _onLanguageSwitchHandler;
    kiln::Callback<std::string(const std::string&)> _luaLocalizeFunc;
};

}  // namespace zib
