/*
 * Exercises device queries, address handling, stored preferences and calls to static Java methods,
 * from C++ and from Lua. Settings::Set supplies the device's values, which are then read back
 * through NativeUtility or its script bindings. Failures show in two ways: a failed name lookup or
 * device query reports an error and returns a fallback, while a bad argument to IsInternal or a
 * misused preference raises an error in the calling script.
 */
#include "core/device/native_utility.h"

#include <filesystem>

#include "core/config/build_config.h"
#include "core/config/engine_config.h"
#include "platform/base/files.h"
#include "platform/device/application.h"
#include "platform/device/settings.h"
#include "support/core/core.h"

namespace zib::test {
namespace {

using namespace kiln;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using NativeUtilityTest = CoreTest;

TEST_F(NativeUtilityTest, TellsInternalAddressesFromPublicOnes) {
    // Some public addresses share their first bytes with internal ones of the other family:
    // 254.128 is FE 80 as in fe80::, and a00:: starts with 0A 00 like 10.0. The block from 172.16
    // to 172.31 is tested on both sides of its edges.
    Lua(R"(
        for address in ('127.9.0.1 10.0.0.1 172.16.0.1 172.31.255.255 192.168.0.1 ::1 fe80::1 fec0::1'):gmatch('%S+') do
            assert(NativeUtility.IsInternal(address), address)
        end
        for address in ('172.15.0.1 172.32.0.1 192.169.0.1 254.128.0.1 2001:db8::1 a00::1 fe00::1'):gmatch('%S+') do
            assert(not NativeUtility.IsInternal(address), address)
        end
        assert(not pcall(NativeUtility.IsInternal, 'localhost')))");
}

TEST_F(NativeUtilityTest, TurnsLiteralsAndNamesIntoAddresses) {
    EXPECT_EQ(NativeUtility::ConvertAddr2IP("10.0.0.1", true), "::ffff:10.0.0.1");
    EXPECT_EQ(NativeUtility::ConvertAddr2IP("10.0.0.1", false), "10.0.0.1");
    EXPECT_EQ(NativeUtility::ConvertAddr2IP("2001:DB8:0:0::1", false), "2001:db8::1");
    EXPECT_THAT(NativeUtility::ConvertAddr2IP("localhost", false), testing::AnyOf("127.0.0.1", "::1"));
    // With the same flag ConvertAddr2IP maps an IPv4 literal to the ::ffff: form, but here it
    // yields no address.
    EXPECT_FALSE(NativeUtility::GetHostAddress("127.0.0.1", true));
    // Not a legal name, so no server is asked.
    EXPECT_EQ(NativeUtility::ConvertAddr2IP("no..name", false), "no..name");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[GetHostAddress]Fail! url:no..name error:")));
}

TEST_F(NativeUtilityTest, AsksTheDeviceThroughJava) {
    Settings::Set("device.apiLevel", 29);
    Settings::Set("device.batteryLevel", 42.5);
    Settings::Set("device.reachability", "ViaCarrierDataNetwork");
    Lua(R"(assert(AndroidVersion.SDK_INT == 29 and GameUtil.GetPlatformOsVersion() == 29)
           assert(NativeUtility.GetBatteryLevel() == 42.5)
           assert(NativeUtility.GetNetworkInfo() == 2 and NativeUtility.GetDetailNetworkInfo() == 4))");
    EXPECT_EQ(NativeUtility::GetInternalPath(), Application::InternalPath());

    const auto available = static_cast<double>(std::filesystem::space(Directory().Path()).available >> 20);
    // The shift by 20 turned bytes into mebibytes. Other processes may use the disk between the
    // two readings, hence the wide tolerance.
    EXPECT_NEAR(NativeUtility::GetFreeDiskSpace(), available, available / 2);
    Settings::Set("device.freeDiskMegabytes", 3);
    EXPECT_EQ(NativeUtility::GetFreeDiskSpace(), 3);

    // Not a number, so parsing it in Java fails: the exception is reported and the result falls
    // back to 0.
    Settings::Set("device.carrierGeneration", "next");
    EXPECT_EQ(NativeUtility::GetDetailNetworkInfo(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("GetDetailNetworkInfo Error: java.lang.NumberFormat")));
}

TEST_F(NativeUtilityTest, SharedPreferencesKeepTheirTypesInAFile) {
    Lua(R"(
        cases = {String = {'🃏\n=', ''}, Int = {-7, 0}, Long = {1 << 60, 0}, Float = {0.5, 0}, Bool = {true, false}}
        for kind, case in pairs(cases) do NativeUtility['SetLocalShared' .. kind]('first', kind, case[1]) end)");
    const std::string folder = Application::InternalPath() + "/shared_prefs/";
    // Reading under a name not used before takes the values from the file, not from anything still
    // held for first. The text has a newline and an equals sign, which are special in a properties
    // file, and a character beyond 16 bits.
    CopyFile(folder + "first.properties", folder + "second.properties");
    // The fallbacks differ from the stored values, so a missed read of second cannot pass as a
    // hit.
    Lua(R"(
        for kind, case in pairs(cases) do
            local get = NativeUtility['GetLocalShared' .. kind]
            assert(get('second', kind, case[2]) == case[1] and get('third', kind, case[2]) == case[2], kind)
        end
        assert(NativeUtility.GetLocalSharedString('third', 'key', nil) == nil))");
    EXPECT_THAT(LuaError("NativeUtility.GetLocalSharedInt('first', 'String', 0)"), HasSubstr("ClassCastException"));
    EXPECT_THAT(LuaError("NativeUtility.SetLocalSharedInt('../out', 'key', 0)"), HasSubstr("path separator"));
}

TEST_F(NativeUtilityTest, ScriptsCallAnyStaticJavaMethod) {
    // Arguments have to select the overload: 1 << 40 cut to 32 bits would be 0, and max would then
    // give 1. Comparing with false tells a Boolean result from nil.
    Lua(R"(
        AndroidUtility.CallStatic('java.lang.System', 'setProperty', 'seat', 'north')
        assert(AndroidUtility.GetStatic('java.lang.System', 'getProperty', 'seat') == 'north')
        assert(AndroidUtility.GetStatic('java.lang.System', 'getProperty', 'unset', nil) == nil)
        assert(AndroidUtility.GetStatic('java.lang.Math', 'max', 1, 1 << 40) == 1 << 40)
        assert(AndroidUtility.GetStatic('java.lang.Float', 'sum', 0.5, 1) == 1.5)
        assert(AndroidUtility.GetStatic('java.lang.Boolean', 'logicalXor', true, true) == false))");
}

TEST_F(NativeUtilityTest, OpensThePageOfThePlatformsStore) {
    EngineConfig::Instance->productSetting = {"apple", "google", "samsung"};
    // Four cases open three pages: IPhone uses the apple entry despite its samsung market, and
    // LinuxPlayer opens none.
    for (const auto& [platform, market] : {std::pair("Android", "main"), std::pair("Android", "samsung"),
                                           std::pair("IPhone", "samsung"), std::pair("LinuxPlayer", "main")}) {
        Settings::Set("platform", platform);
        CClientVersion::g_Market = market;
        Lua("NativeUtility.TryJump2AppStore()");
    }
    EXPECT_THAT(openedUrls, ElementsAre("market://details?id=google", "https://127.0.0.1/detail/samsung",
                                        "itms-apps://127.0.0.1/app/apple"));
}

TEST_F(NativeUtilityTest, TheModelOverrulesTheScriptsNotchTest) {
    Lua(R"(assert(not NativeUtility.DetectDeviceWithNotch())
           NativeUtility.LuaCheckNotchFunc = function() return answer end
           answer = true
           assert(NativeUtility.DetectDeviceWithNotch())
           answer = false
           assert(not NativeUtility.DetectDeviceWithNotch()))");
    // The script's function still answers false here, so the true result comes from the model
    // name.
    Settings::Set("device.model", "A DeviceWithNotch 2");
    EXPECT_TRUE(NativeUtility::DetectDeviceWithNotch());
}

}  // namespace
}  // namespace zib::test
