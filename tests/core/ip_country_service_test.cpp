#include "core/config/engine_config.h"
#include "platform/base/bytes/digest.h"
#include "platform/device/preferences.h"
#include "platform/device/settings.h"
#include "support/core/core.h"
#include "support/http/http_server.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class IPCountryServiceTest : public CoreTest {
protected:
    IPCountryServiceTest() {
        EngineConfig::Instance->serviceSetting.Service_IPCountry_GeoURL = server.Url("/geo?t={0}&k={1}");
        Preferences::SetString("CountryCode", "FR");
        Preferences::SetString("RegionCode", "IDF");
        // So that a slow machine does not use up the lookup's time.
        Time::SetScale(0);
    }

    /// The event that tells how it went.
    Value LookUp() {
        Lua(R"(geo = IPCountryServiceMgr.Instance
               geo:StartLoadIPInfo()
               geo:WaitForFinishNew():Then(function() geo:LogBIEvent() end))");
        EXPECT_TRUE(StepUntil([&] { return !Sent("ip_country_service").empty(); }));
        return Sent("ip_country_service").at(0);
    }

    kiln::test::HttpServer server;
};

TEST_F(IPCountryServiceTest, RetriesPastBadAnswersAndKeepsTheGoodOne) {
    Settings::Set("geoIp.tokenSalt", "pepper");
    server.ServeInTurn("/geo", {{R"({"status": 200, "data": ["US", "CA"]})"},
                                {R"({"status": 200, "data": null})"},
                                {R"({"status": 200, "data": [1, 2, 3]})"},
                                {R"({"status": 403, "data": ["US", "CA", 0]})"},
                                {R"({"status": "200"})"},
                                {"<html>"},
                                {R"({"status": 200, "data": ["CN", "GD", null]})"}});
    const Value event = LookUp();
    EXPECT_EQ(event["try_time"], 7);
    EXPECT_EQ(event["load_ip_info_succ"], "True");
    EXPECT_EQ(event["country"], "CN");
    EXPECT_EQ(Preferences::GetString("CountryCode") + Preferences::GetString("RegionCode"), "CNGD");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(R"("200")"), HasSubstr("<html>")));
    EXPECT_THAT(server.Requests().front().target,
                StartsWith("/geo?t=1709996645&k=" + Md5Hex("1709996645pepper") + "&timestamp="));
}

TEST_F(IPCountryServiceTest, AfterTenFailuresTheLastRunsAnswerHolds) {
    server.Serve("/geo", {.status = 500});
    const Value event = LookUp();
    EXPECT_EQ(server.Requests().size(), 10u);
    EXPECT_EQ(event["try_time"], 10);
    EXPECT_EQ(event["has_data"], "True");
    EXPECT_EQ(event["load_ip_info_succ"], "False");
    EXPECT_EQ(Lua("return geo:GetCountryCode() .. geo:GetRegionCode()"), "FRIDF");
}

TEST_F(IPCountryServiceTest, RunningOutOfTimeEndsTheWholeLookup) {
    server.Serve("/geo", {.hangs = true});
    Time::SetScale(100);
    const Value event = LookUp();
    EXPECT_EQ(event["try_time"], 1);
    EXPECT_NEAR(event["request_time"].As<float>(), 10.05f, 0.1f);
}

}  // namespace
}  // namespace zib::test
