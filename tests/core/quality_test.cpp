#include "core/quality/frame_rate.h"
#include "core/quality/quality_manager.h"
#include "core/slots.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::Contains;
using testing::IsSupersetOf;

using Quality = test::CoreTest;

TEST_F(Quality, TheScriptsAreAskedUntilTheyHaveAnsweredOnce) {
    int clearings = 0;
    Slots::ClearSharedFontMaterials.Fill([&] { ++clearings; });
    EXPECT_TRUE(QualityManager::IsHighQuality());
    Lua(R"(
        local function is(level, success)
            local actual, answered = QualityManager.GetQualityLevel()
            return actual == level and answered == success
        end
        QualityManager.ChangeQualityLevel(QualityLevel.Medium)
        assert(is(QualityLevel.High, false))
        GetAndroidQualityLevel = function() return QualityLevel.Low end
        assert(is(QualityLevel.Low, true))
        GetAndroidQualityLevel = error
        for _, level in ipairs {QualityLevel.Lowest, 0, 5} do QualityManager.ChangeQualityLevel(level) end
        assert(is(QualityLevel.Lowest, true))

        for name, number in pairs {["Mobile (TM) 640"] = 640, ["G76 MP12"] = 76, none = 0, ["99999999999"] = 0} do
            assert(QualityManager.GetNumByName(name) == number, name)
        end
    )");
    EXPECT_EQ(clearings, 2);
    EXPECT_THAT(Logged(), IsSupersetOf({"[QualityManager]_GetQualityLevel error: luaEnv is null!",
                                        "[QualityManager]_GetQualityLevel error: func is null! "
                                        "funcName=GetAndroidQualityLevel"}));
}

TEST_F(Quality, FrameRatesAreSampledInTheirOwnTime) {
    const auto sampler = GameObject::Create()->AddComponent<PerformanceMgr>();
    Time::SetScale(0.5f);
    Step(3, 0.0625f);
    EXPECT_EQ(sampler->fps, 60);
    for (int i = 0; i < 17; ++i) {
        EXPECT_EQ(GameDebugUtil::fps(), 0);
        Step(1, 0.0625f);
        GameDebugUtil::Inst().Tick();
    }
    EXPECT_EQ(Lua("return PerformanceMgr.Inst.fps"), 32);
    EXPECT_EQ(Lua("return GameDebugUtil.fps"), 16);
}

TEST_F(Quality, ProfilerReportsStayInTheDataDirectory) {
    Lua(R"(
        local logger = ProfilerInfoLogger.Instance
        logger:LogoutInfo("a long first report", LogoutMethod.eFile, "profile.txt")
        logger:LogoutInfo("second", LogoutMethod.eFile, "profile.txt")
        logger:LogoutInfo("logged", LogoutMethod.eLog)
        assert(not pcall(logger.LogoutInfo, logger, "astray", LogoutMethod.eFile, "../profile.txt"))
        GlobalSwitchManager.TURN_ON_LUA_PROFILER_SWITCHER = false
        logger:LogoutInfo("switched off", LogoutMethod.eFile, "profile.txt")
    )");
    EXPECT_EQ(ReadFile(Application::PersistentDataPath() + "/profile.txt"), "second");
    EXPECT_THAT(Logged(), Contains("logged"));
}

}  // namespace
}  // namespace zib
