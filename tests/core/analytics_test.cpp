#include "core/analytics/bi_log_helper.h"
#include "core/slots.h"
#include "platform/device/preferences.h"
#include "platform/reflect/json.h"
#include "support/core/core.h"

namespace zib {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using Analytics = test::CoreTest;

TEST_F(Analytics, AFunnelStepIsOneEventAndIdsCarryOver) {
    Step(1, 2.5f);
    Lua(R"(
        local funnel = DeviceCustom.Instance
        funnel:SetDeviceState(DeviceLoadType.eLoading, DeviceLoadState.eSucc, "role", "session", 3)
        GetAndroidQualityLevel = function() return QualityLevel.Medium end
        funnel:UpdateDeviceQuality()
        funnel:SetDeviceState(DeviceLoadType.eEnterGame, DeviceLoadState.eFail, "", nil, -1)
        funnel:SetDeviceState(DeviceLoadType.InitSdkSucc)
        funnel:SetDeviceState(DeviceLoadType.eNone)
        assert(not pcall(funnel.SetDeviceState, funnel, 7))
        funnel:OnAppQuit()
    )");
    ASSERT_THAT(FunnelSteps(), ElementsAre("SurfaceZidare", "EnterGame", "InitSdkSucc"));
    EXPECT_EQ(
        ToJson(Sent("deviceload")[1]),
        R"({"role_id":"role","load_id":1040,"load_name":"EnterGame","time_use":2.5,"status":-1,"is_first_time":1,)"
        R"("session_id":"session","login_channel":-1,"quality_lv":3,"build_version":"45505"})");
    EXPECT_EQ(Preferences::GetInt("Decice_FirstOpenApp", 1), 0);
    EXPECT_THAT(Logged(), Contains("[AppLoading]Log DeviceLoadType=EnterGame"));
}

TEST_F(Analytics, ATimedStepCarriesTheCommonFields) {
    Preferences::SetString("__BI_ACCOUNT_ID__", "account");
    Slots::ResSVNVersion.Fill([] { return "77"; });
    Lua("item = BILoadingItem(BITypeDefine.INIT_GAME)");
    Step(1, 1.25f);
    Lua("item:Commit(false, 'timeout', 0, {tries = 2}) item:Commit(true, '', -1, nil) item:Commit({})");

    const std::string common = R"("log_type":"initgame","log_time":"2024-03-09 03:04:06","country":"","os":"ANDROID",)"
                               R"("account_id":"account","player_id":"","client_version":"44674",)"
                               R"("client_res_ver":"77","buildVersion":"45505"})";
    std::vector<std::string> bodies;
    for (const Value& body : Sent("initgame")) bodies.push_back(ToJson(body));
    EXPECT_THAT(bodies, ElementsAre(R"({"tries":2,"cost_time":"1.25","status":0,"reason":"timeout","type":0,)" + common,
                                    R"({"cost_time":"1.25","status":1,)" + common, R"({"cost_time":"1.25",)" + common));
}

TEST_F(Analytics, AFailedEventSpoilsNoLaterOne) {
    int calls = 0;
    Slots::LogGameBI.Fill([&](const std::string&, const Table&) {
        if (++calls == 1) throw Error("the SDK is not ready");
    });
    BILogHelper::LogGameBI("refused");
    BILogHelper::LogGameBI("clashing", Table::NewMap({{"os", "mine"}}));
    BILogHelper::LogGameBI("fine");
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(TakeErrors(), ElementsAre("the SDK is not ready", HasSubstr("\"os\"")));
}

}  // namespace
}  // namespace zib
