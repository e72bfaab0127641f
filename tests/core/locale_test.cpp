#include "core/locale/cs_localize.h"
#include "core/locale/localize_manager.h"
#include "core/scripts/lua_host_manager.h"
#include "core/tasks/routine_starter.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::SizeIs;

using Locale = test::CoreTest;

TEST_F(Locale, TheDeviceDecidesUntilALanguageIsStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"Swedish", "EN"}, {"ChineseTraditional", "ZH_T"}, {"Japanese", "JP"}, {"ChineseSimplified", "CN"}};
    for (const auto& [device, code] : cases) {
        LocalizeManager::SetLanguage("");
        Settings::Set("device.language", device);
        EXPECT_EQ(LocalizeManager::Language(), code);
    }
    EXPECT_EQ(Preferences::GetString("LanguageKey"), "CN");
    LocalizeManager::SetLanguage("");
    Preferences::SetString("LanguageKey", "PL");
    EXPECT_EQ(LocalizeManager::Language(), "PL");
}

TEST_F(Locale, ScriptsSupplyTheTextsAndHearOfSwitches) {
    Lua(R"(
        assert(LocalizeManager.GetLocalizeText("play") == "")
        LocalizeManager.SetLuaLocalizeFunc(function(key) return LocalizeManager.Language .. ":" .. key end)
        local switches = 0
        local handler = LocalizeManager.Instance:RegLanguageSwitchHandler(function() switches = switches + 1 end)
        LocalizeManager.Language = LocalizeManager.LanguageType.French
        LocalizeManager.Language = LocalizeManager.GetLanguageByEnum(EnumLanguage.French)
        LocalizeManager.RemoveLanguageSwitchHandler(handler)
        LocalizeManager.Language = LocalizeManager.GetLanguageByEnum(40)
        assert(switches == 1 and LocalizeManager.GetLocalizeText("play") == "EN:play")
    )");
    EXPECT_THAT(TakeErrors(), ElementsAre("LocalizeManager:GetLocalizeText _luaLocalizeFunc is nil!"));
}

TEST_F(Locale, ARestartedEnvironmentHasNoTextsUntilItSuppliesThem) {
    Lua(R"(LocalizeManager.SetLuaLocalizeFunc(function(key) return "old:" .. key end))");
    LuaHostManager::DisposeLuaEnv();
    EXPECT_EQ(Lua(R"(return LocalizeManager.GetLocalizeText("play"))").ToString(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("LocalizeManager:GetLocalizeText _luaLocalizeFunc is nil!"));
    Lua(R"(LocalizeManager.SetLuaLocalizeFunc(function(key) return "new:" .. key end))");
    EXPECT_EQ(Lua(R"(return LocalizeManager.GetLocalizeText("play"))").ToString(), "new:play");
}

TEST_F(Locale, LauncherTextsFallBackOnEnglishAndThenOnTheKey) {
    const auto load = [this](std::string_view file) {
        WriteFile(Application::StreamingAssetsPath() + "/Languages.txt", file);
        const RoutineHandle loading = RoutineStarter::Instance()->StartRoutine(CSLocalize::LoadLocalizeData());
        EXPECT_TRUE(StepUntil([&] { return !loading.IsRunning(); }));
        return CSLocalize::localize("OK") + ' ' + CSLocalize::localize("EXIT") + ' ' + CSLocalize::localize("NEW");
    };
    LocalizeManager::SetLanguage("FR");
    EXPECT_EQ(load(""), "FROK FREXIT FRNEW");
    EXPECT_EQ(load(R"({"FR": {"OK": )"), "FROK FREXIT FRNEW");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(load(R"({"FR": {"OK": "Oui"}, "EN": {"OK": "Yes", "EXIT": "Exit"}})"), "Oui Exit FRNEW");
}

}  // namespace
}  // namespace zib
