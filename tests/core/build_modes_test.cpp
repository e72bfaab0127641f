#include "core/config/data_paths.h"
#include "core/config/engine_config.h"
#include "core/config/game_util.h"
#include "core/config/main_game_config_setting.h"
#include "core/log/debugger.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::ValuesIn;
using testing::WithParamInterface;

struct Build {
    const char* name;
    const char* version;
    const char* channel;

    std::string switches;
    std::vector<std::string> markers;

    const char* modes;
    Debugger::LOG_LEVEL level;
    const char* prefix;
};

constexpr char kDate[] = "2024-03-.. ..:..:05.006 ";
constexpr char kSeconds[] = "0 \\| ";
constexpr char kDevelopment[] = "DevelopmentBuild";

const Build kBuilds[] = {
    {"Publish", "44674", "publish", "", {}, "publish", Debugger::ERROR, ""},
    {"PrePublishLoud", "1", "pre_publish", "", {"LOG_ENABLE", "LOG_DISABLE"}, "publish", Debugger::INFO, ""},
    {"InNoMode", "1", "dev", "", {}, "", Debugger::ERROR, ""},
    {"Develop", kDevelopment, "publish", "", {}, "develop ", Debugger::INFO, kDate},
    {"DevelopQuiet", kDevelopment, "dev", "", {"LOG_DISABLE"}, "develop ", Debugger::ERROR, kDate},
    {"ForcedDevelop", "1", "publish", R"({"debug": true})", {}, "develop publish", Debugger::INFO, kDate},
    {"ForcedProfile",
     kDevelopment,
     "dev",
     R"({"forceProfileMode": true})",
     {},
     "profile publish",
     Debugger::WARN,
     kSeconds},
    {"BadSwitches", "1", "custom", R"({"debug": true, "forceProfileMode": "yes"})", {}, "", Debugger::ERROR, ""},
};

class BuildModes : public test::CoreTest, public WithParamInterface<Build> {};

TEST_P(BuildModes, DecideTheLogsLevelAndPrefix) {
    const Build& build = GetParam();
    CClientVersion::g_VersionInfo = build.version;
    CClientVersion::g_RemoteChannel = build.channel;
    const std::string data = DataPaths::BasePersistentDataPath();
    if (!build.switches.empty()) WriteFile(data + "/Zib2Config/ZuraZaraveConfig.json", build.switches);
    for (const std::string& marker : build.markers) CreateDirectories(data + '/' + marker);
    Debugger::Init();
    CreateDirectories(data + "/LOG_ENABLE");
    Debugger::Init();

    EXPECT_EQ(Lua(R"(return (GameUtil.IsDevelopMode() and "develop " or "") ..
                            (GameUtil.IsProfileMode() and "profile " or "") ..
                            (GameUtil.IsPublishMode() and "publish" or ""))"),
              build.modes);
    EXPECT_TRUE(DirectoryExists(data + "/Zib2Config"));
    EXPECT_EQ(Debugger::GetLogLevel(), build.level);
    Debugger::LogErrorFormat("seat {0}", 2);
    EXPECT_THAT(TakeErrors(), ElementsAre(MatchesRegex(std::string(build.prefix) + "seat 2")));
}

INSTANTIATE_TEST_SUITE_P(, BuildModes, ValuesIn(kBuilds), [](const auto& test) { return test.param.name; });

using BuildConfig = test::CoreTest;

TEST_F(BuildConfig, AVersionThatIsNoNumberIsAnError) {
    CClientVersion::g_VersionInfo = "1.2";
    EXPECT_THROW(GameUtil::IsPublishMode(), FormatError);
    CClientVersion::g_VersionInfo = "12";
}

TEST_F(BuildConfig, TheInvariantCultureReplacesAnother) {
    struct Comma final : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::locale::global(std::locale(std::locale::classic(), new Comma));
    GameUtil::SetDefaultCulture();
    std::ostringstream text;
    text << 1.5;
    EXPECT_EQ(text.str(), "1.5");
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
    EXPECT_EQ(Lua("return tostring(1.5)"), "1.5");
}

TEST_F(BuildConfig, ABrokenEngineConfigLeavesTheLoadedOne) {
    const std::string path = Application::DataPath() + "/resources/EngineConfig.asset";
    WriteFile(path, R"({"performanceSetting": {"DefaultFPS": 45}})");
    GameUtil::LoadEngineConfig();
    WriteFile(path, R"({"performanceSetting": {"DefaultFPS": "fast"}})");
    GameUtil::LoadEngineConfig();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DefaultFPS"), "Load Engine Config Failed! =============="));
    EXPECT_EQ(Lua("return EngineConfig.Instance.performanceSetting.DefaultFPS"), 45);
}

TEST_F(BuildConfig, ThePublishedBuildHidesTheConsoleWhenAsked) {
    const auto console = GameObject::Create("DebugConsole");
    Spawn(R"({"components": [{"type": "MainGameConfigSetting", "ShowDialog": false}]})");
    Step();
    EXPECT_FALSE(console->ActiveSelf());
}

}  // namespace
}  // namespace zib
