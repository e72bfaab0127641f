// The iOS ad receiver, fed command messages as the native SDK sends them.

#include "ads/ios/qx_ad_ios_manager.h"
#include "platform/reflect/json.h"
#include "support/core/core.h"

namespace zib::test {
namespace {

using namespace kiln;
using QXAdvertiseiOS::QxAdiOSManager;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A command message whose content is the JSON text of `record`.
std::string Message(int32_t command, const std::string& content) {
    // ToJson quotes and escapes the string, so the record travels as text inside the message and
    // not as a nested object: Message(10, "{}") gives {"command":10,"content":"{}"}. Contents that
    // are no JSON, such as "lost", pass the same way.
    return R"({"command":)" + std::to_string(command) + R"(,"content":)" + ToJson(Value(content)) + "}";
}

// Gathers in `heard` what the callbacks were given, in the order of the calls, so that one
// ElementsAre checks the contents, the order and that no further call came.
class IosReceiver : public CoreTest {
protected:
    /// A callback that keeps each dictionary as JSON.
    QxAdiOSManager::DictAction Keep() {
        // The lambda holds `this`, so a callback left standing in the receiver may run only while
        // this fixture lives.
        return [this](const sdk::StatusDictionary& d) { heard.push_back(RecordToJson(Value(d))); };
    }

    std::vector<std::string> heard;
};

TEST_F(IosReceiver, AnswersBecomeTheDictionariesOfTheirStandingCallbacks) {
    QxAdiOSManager& receiver = QxAdiOSManager::Instance();
    EXPECT_EQ(&receiver, &QxAdiOSManager::Instance());
    const std::string ad = R"("adUnitId":"u","adSource":"S","responseInfo":"r","platform":"max","realPlacementId":"p")";
    receiver.OnReceivedMessage(Message(2, "{" + ad + R"(,"errorCode":5,"adsessionid":"x"})"));  // not set yet
    receiver.SetBannerFailAction(Keep());
    receiver.SetBannerLoadAction(Keep());
    receiver.SetInterstitialDidDismissAction(Keep());
    receiver.SetRewardedEarnRewardAction(Keep());
    receiver.SetRewardedPaidEventAction(Keep());
    receiver.OnReceivedMessage(Message(2, "{" + ad + R"(,"errorCode":5})"));
    receiver.OnReceivedMessage(
        Message(1, "{" + ad + R"(,"scale":2.0,"bannerWidth":320.0,"bannerHeight":50.0,"value":1.5})"));
    receiver.OnReceivedMessage(Message(25, "{" + ad + R"(,"sdkEvent":"1"})"));
    receiver.OnReceivedMessage(Message(42, "{" + ad + R"(,"type":"coin","amount":2.5})"));
    receiver.OnReceivedMessage(Message(47, "{" + ad + R"(,"value":0.25,"currencyCode":"USD","precision":1})"));
    receiver.OnReceivedMessage(Message(10, "{}"));  // a code in a gap
    const std::string tail = R"("responseInfo":"r","mediation":"max","realPlacementId":"p")";
    // The incoming "platform" comes out as "mediation", and the fields follow the dictionary's
    // order, not the message's. The banner's load is the one entry that does not end in `tail`:
    // its sizes stand between "responseInfo" and "mediation", and its value comes last.
    EXPECT_THAT(heard, ElementsAre(R"({"adUnitId":"u","adSource":"S","errorCode":5,)" + tail + "}",
                                   R"({"adUnitId":"u","adSource":"S","responseInfo":"r","scale":2.0,"height":50.0,)"
                                   R"("width":320.0,"mediation":"max","realPlacementId":"p","value":1.5})",
                                   R"({"adUnitId":"u","adSource":"S","sdkEvent":"1",)" + tail + "}",
                                   R"({"adUnitId":"u","adSource":"S","amount":2.5,"type":"coin",)" + tail + "}",
                                   R"({"adUnitId":"u","adSource":"S","value":0.25,"currencyCode":"USD",)"
                                   R"("precision":1,)" +
                                       tail + "}"));
    // Only the first message carried "adsessionid", so this line proves that an answer without a
    // callback is still logged, with its content as it came.
    EXPECT_THAT(Logged(), Contains(R"(banner 加载失败:{)" + ad + R"(,"errorCode":5,"adsessionid":"x"})"));
}

TEST_F(IosReceiver, OneShotCallbacksAreTakenBeforeTheyRunSoThatARequestInsideThemStays) {
    QxAdiOSManager& receiver = QxAdiOSManager::Instance();
    const std::string init = R"({"success":true,"msg":"ok","platform":"admob","conditionGroup":"c","resultGroup":"r"})";
    receiver.OnReceivedMessage(Message(0, init));  // nobody asked
    // The first answer's callback asks again; the second answer goes to the new request.
    receiver.Init(0, 0, [&](const sdk::StatusDictionary& d) {
        heard.push_back("first " + RecordToJson(Value(d)));
        receiver.Init(0, 0, [&](const sdk::StatusDictionary&) { heard.push_back("second"); });
    });
    // The receiver has to empty its slot before it calls. Emptied afterwards, the slot would lose
    // the request made inside "first", and the next answer would reach nobody.
    receiver.OnReceivedMessage(Message(0, init));
    receiver.OnReceivedMessage(Message(0, init));
    receiver.OnReceivedMessage(Message(0, init));  // consumed already
    EXPECT_THAT(heard, ElementsAre(R"(first {"success":true,"mediation":"admob","conditionGroup":"c",)"
                                   R"("resultGroup":"r"})",
                                   "second"));

    std::vector<std::vector<std::string>> lists;
    const auto keepList = [&](const std::vector<std::string>& ids) { lists.push_back(ids); };
    // The list arrives as one string, which loses its brackets and is split at the commas, while
    // quotes and spaces stay: [a, b] gives "a" and " b". An empty string gives an empty list, not
    // a list of one empty name.
    for (const char* list : {R"(["a","b"])", "[a, b]", ""}) {
        // Each answer uses up its request, so every round has to ask again.
        receiver.GetAllLoadedRewardedVideo(keepList);
        receiver.OnReceivedMessage(Message(51, ToJson(Value(Table::NewMap({{"loadList", list}})))));
    }
    receiver.OnReceivedMessage(Message(51, R"({"loadList":"[c]"})"));  // nobody asked
    EXPECT_THAT(lists, ElementsAre(ElementsAre("\"a\"", "\"b\""), ElementsAre("a", " b"), IsEmpty()));

    std::vector<std::string> consents;
    // The consent callback gets the content as plain text, not as a dictionary, and the second
    // answer finds no request left.
    receiver.RequestUmpConsentForm(false, [&](const std::string& text) { consents.push_back(text); });
    receiver.OnReceivedMessage(Message(70, R"({"success":true,"code":0,"msg":"done"})"));
    receiver.OnReceivedMessage(Message(70, R"({"success":true,"code":0,"msg":"again"})"));
    EXPECT_THAT(consents, ElementsAre(R"({"success":true,"code":0,"msg":"done"})"));
}

TEST_F(IosReceiver, TheDebugLogFollowsEnablePrintButOtherErrorsAreAlwaysLogged) {
    QxAdiOSManager& receiver = QxAdiOSManager::Instance();
    receiver.EnablePrint = false;
    // With EnablePrint off, command 99 is still logged while command 80 leaves no line.
    receiver.OnReceivedMessage(Message(99, "lost"));
    receiver.OnReceivedMessage(Message(80, "tags"));
    EXPECT_THAT(Logged(), Contains("其他错误lost"));
    EXPECT_THAT(Logged(), Not(Contains("ProcessUpdateUserAdsTags:tags")));
    receiver.EnablePrint = true;
    receiver.OnReceivedMessage(Message(80, "tags"));
    EXPECT_THAT(Logged(), Contains("ProcessUpdateUserAdsTags:tags"));
    EXPECT_EQ(receiver.CheckRewardAdState("u"), 2);
    // A message that is no JSON at all throws to the caller instead of being logged and dropped.
    EXPECT_THROW(receiver.OnReceivedMessage("not json"), FormatError);
}

}  // namespace
}  // namespace zib::test
