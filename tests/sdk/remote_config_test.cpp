// Remote configuration from the scripts, against the SDK's stand-in.

#include "sdk/remote_config/android_remote_config_sdk.h"
#include "sdk/remote_config/remote_config_api.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RemoteConfig : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Made first, so that only the requests' calls are recorded.
        AndroidRemoteConfigSDK::Instance();
        StandIn().CallStatic("reset");
        // hear(what) returns a function that notes its label and the text it gets. tostring turns
        // a nil answer into "nil", so the concatenation does not fail.
        Lua(R"(
            heard = {}
            config = RemoteConfigAPI.Instance
            function hear(what) return function(text) heard[#heard + 1] = what .. " " .. tostring(text) end end
        )");
    }

    /// What the scripts heard so far, and then clears it.
    std::vector<std::string> Heard() {
        // Copies the texts out before the Lua table is replaced, so the next call returns just
        // what was heard since.
        std::vector<std::string> heard;
        for (const Value& item : Lua("return heard").As<Table>().Items()) heard.push_back(item.ToString());
        Lua("heard = {}");
        return heard;
    }

    // Gives one argument, counted from 0, of the latest recorded call of the method.
    static JavaObject Argument(std::string_view method, int32_t index) {
        return StandIn().CallStatic<JavaObject>("argument", method, index);
    }
};

TEST_F(RemoteConfig, EachFetchAnswersItsOwnFunctionOnTheMainThread) {
    Lua(R"(config:FetchAsync(3600, hear("first")))");
    // Taken before the second fetch, whose call would hide this callback from Argument.
    const JavaObject first = Argument("fetchRemoteConfig", 1);
    Lua(R"(config:FetchAsync(0, hear("second")) config:ActivateAsync(hear("activate"))
           config:FetchAndActivateAsync(hear("both")))");
    EXPECT_THAT(Calls(), ElementsAre(HasSubstr("fetchRemoteConfig(3600, "), HasSubstr("fetchRemoteConfig(0, "),
                                     HasSubstr("activateRemoteConfig("), HasSubstr("fetchAndActivateRemoteConfig(")));
    // The answers are fired in another order than the requests were made, and the second fetch
    // before the first, so a callback tied to the wrong request would show.
    Fire(Argument("fetchAndActivateRemoteConfig", 0), "onCallback", {"activated"});
    Fire(Argument("fetchRemoteConfig", 1), "onCallback", {"fetched later"});
    Fire(first, "onCallback", {"fetched"});
    Fire(Argument("activateRemoteConfig", 0), "onCallback", {JavaValue()});
    // Not on the SDK's thread: at the main thread's next frame.
    EXPECT_THAT(Heard(), IsEmpty());
    Step();
    // The order is that of the answers, not of the requests, and a null answer reaches the script
    // as nil.
    EXPECT_THAT(Heard(), ElementsAre("both activated", "second fetched later", "first fetched", "activate nil"));
    EXPECT_THAT(Logged(), Contains("Remoteconfig fetch or activate : fetched"));
}

TEST_F(RemoteConfig, UpdatesReachTheListenerOfTheirMomentAndValuesComeAtOnce) {
    Lua("config:Init(3600, 10)");
    EXPECT_THAT(Calls().back(), testing::MatchesRegex(R"(initRemoteConfig\(.*, 3600, 10, .*\))"));
    const JavaObject updates = Argument("initRemoteConfig", 3);
    // Before any listener, an update is dropped; a listener set after the start takes the next ones.
    Fire(updates, "onCallback", {"early"});
    Lua(R"(config:SetConfigUpdateListener(hear("update")))");
    // The listener is picked when the update arrives, not when the main thread delivers it. This
    // one still goes to "update", although the listener is replaced before the next frame.
    Fire(updates, "onCallback", {R"({"colour":"blue"})"});
    Lua(R"(config:SetConfigUpdateListener(hear("replaced")))");
    Fire(updates, "onCallback", {"late"});
    Step();
    EXPECT_THAT(Heard(), ElementsAre(R"(update {"colour":"blue"})", "replaced late"));

    Lua(R"(config:SetDefaultsAsync({colour = "red"}))");
    EXPECT_EQ(Calls().back(), R"(setFirebaseCustomData({"colour":"red"}))");
    // A number as a value is refused with an error and is not turned into a text.
    EXPECT_THAT(LuaError("config:SetDefaultsAsync({colour = 3})"), HasSubstr("texts to texts"));

    StandIn().CallStatic("answer", "getRemoteConfigStringValue", JavaValue("blue"));
    StandIn().CallStatic("answer", "getRemoteConfigBooleanValue", JavaValue(true));
    StandIn().CallStatic("answer", "getRemoteConfigDoubleValue", JavaValue(2.5));
    // 2^40 is 1099511627776, so a value cut to 32 bits on its way to the script would come out as
    // 0.
    StandIn().CallStatic("answer", "getRemoteConfigLongValue", JavaValue(int64_t{1} << 40));
    // The getters return their values directly, so no frame is needed between asking and reading.
    EXPECT_EQ(Lua(R"(return string.format("%s %s %s %d", config:GetStringValue("colour"), config:GetBoolValue("on"),
                                          config:GetDoubleValue("rate"), config:GetLongValue("big")))")
                  .ToString(),
              "blue true 2.5 1099511627776");
    EXPECT_THAT(Calls(), Contains("getRemoteConfigLongValue(big)"));
}

}  // namespace
}  // namespace zib::sdk::test
