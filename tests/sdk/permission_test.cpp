// The framework's permission service, against the Java utility's stand-in.

#include "platform/base/thread.h"
#include "sdk/permission/permission_android.h"
#include "sdk/permission/permission_ios.h"
#include "sdk/permission/permission_manager.h"
#include "sdk/sdk_fixture.h"

namespace zib::sdk::test {
namespace {

using namespace kiln;
using namespace Corvane::Engine::Permission;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PermissionTest = SdkTest;

/// The answers a callback had, as "true"/"false", with whether each came on the main thread.
struct Answers {
    std::vector<std::string> heard;

    // The lambda keeps a pointer to this object, so an Answers must stay in place for as long as
    // its callback may run. An answer on another thread would be recorded as "true off main",
    // which no expectation here matches, so every check of heard checks the thread too.
    PermissionCallback Callback() {
        return [this](bool granted) {
            heard.push_back(std::string(granted ? "true" : "false") + (IsMainThread() ? "" : " off main"));
        };
    }
};

TEST_F(PermissionTest, ARequestShowsTheDialogsAndItsAnswerComesOnTheMainThread) {
    Answers answers;
    PermissionManager::Instance().RequestPermission(PermissionEnum::Microphone, answers.Callback());
    const std::string keys = R"({"initTitle":"initTitle","initContent":"initContent","initButton":"initButton",)"
                             R"("denyTitle":"denyTitle","denyContent":"denyContent","denyBtnCancel":"denyBtnCancel",)"
                             R"("denyBtnRequest":"denyBtnRequest","settingTitle":"settingTitle",)"
                             R"("settingContent":"settingContent","settingBtnCancel":"settingBtnCancel",)"
                             R"("settingBtnGo":"settingBtnGo"})";
    // ElementsAre fixes the order: the grant is looked up first, then the dialog texts are handed
    // over, and only then is the permission requested. The request's last argument is a Java
    // object, so that call is compared only up to it.
    EXPECT_THAT(Calls(), ElementsAre("HasPermission(android.permission.RECORD_AUDIO)",
                                     "SetupPermissionInfo(android.permission.RECORD_AUDIO, " + keys + ")",
                                     HasSubstr("RequestPermission(android.permission.RECORD_AUDIO, ")));
    // Argument 0 is the permission's name, so index 1 fetches the helper object on which Java
    // reports the result.
    const JavaObject helper = StandIn().CallStatic<JavaObject>("argument", "RequestPermission", 1);
    Fire(helper, "OnPermissionResult", {false});
    // Nothing may be heard until a frame passes: the fired result waits for Step, which delivers
    // it on the main thread.
    EXPECT_THAT(answers.heard, IsEmpty());
    Step();
    EXPECT_THAT(answers.heard, ElementsAre("false"));
    EXPECT_THAT(Logged(), Contains("PermissionAndroidHelper::OnPermissionResult hasPermission: False"));
    // The helper isn't used up by its first answer; a second result on it runs the same callback
    // again.
    Fire(helper, "OnPermissionResult", {true});
    Step();
    EXPECT_THAT(answers.heard, ElementsAre("false", "true"));
}

TEST_F(PermissionTest, WhatIsGrantedOrCannotBeAskedAnswersAtOnce) {
    Answers answers;
    StandIn().CallStatic("answer", "HasPermission", JavaValue(true));
    PermissionManager& manager = PermissionManager::Instance();
    manager.RequestPermission(PermissionEnum::Camera, answers.Callback());
    EXPECT_TRUE(manager.HasPermission(PermissionEnum::Notification));
    EXPECT_THAT(Calls(), ElementsAre("HasPermission(android.permission.CAMERA)",
                                     "HasPermission(android.permission.NOTIFICATION)"));
    // Android has no dialog for photos.
    StandIn().CallStatic("reset");
    // The reset empties the record of calls, so the empty list below proves that a photo request
    // never reaches Java. It is refused with false straight away.
    manager.RequestPermission(PermissionEnum::Photo, answers.Callback());
    EXPECT_FALSE(manager.HasPermission(PermissionEnum::Photo));
    EXPECT_THAT(Calls(), IsEmpty());
    // No Step came before this check, so both answers were given inside RequestPermission itself.
    EXPECT_THAT(answers.heard, ElementsAre("true", "false"));

    // Storage and values outside the kinds are errors of the caller.
    for (const auto permission : {PermissionEnum::ExternalStorageWrite, static_cast<PermissionEnum>(9)}) {
        try {
            manager.RequestPermission(permission, answers.Callback());
            ADD_FAILURE() << "no error";
        } catch (const ArgumentError& error) {
            // A value with a name is reported by that name, one without by its number, here 9. The
            // callback isn't run before the throw: the last check of heard in this test finds no
            // answers from these two requests.
            EXPECT_STREQ(error.what(), permission == PermissionEnum::ExternalStorageWrite
                                           ? "Invalid ExternalStorageWrite"
                                           : "Invalid 9");
        }
    }
    // The name lookup accepts a different set from the request: it knows ExternalStorageWrite,
    // which a request rejects, and throws for Photo, which a request answers with false.
    EXPECT_EQ(PermissionAndroid::GetPermissionString(PermissionEnum::ExternalStorageWrite),
              "android.permission.WRITE_EXTERNAL_STORAGE");
    EXPECT_THROW(PermissionAndroid::GetPermissionString(PermissionEnum::Photo), ArgumentError);
    EXPECT_EQ(manager.GetDescInfoIOS(PermissionEnum::Camera).cancel, "cancel");

    // The editor's version grants at once, even Photo, which the manager above denies.
    PermissionEditor editor;
    EXPECT_TRUE(editor.HasPermission(PermissionEnum::Photo));
    editor.RequestPermission(PermissionEnum::Location, answers.Callback());
    EXPECT_THAT(answers.heard, ElementsAre("true", "false", "true"));
}

TEST_F(PermissionTest, TheIosAnswersGoToTheOldestWaitingCallbackOfTheirKind) {
    PermissionIOS ios;
    Answers first;
    Answers second;
    ios.AddAction(PermissionEnum::Camera, first.Callback());
    ios.AddAction(PermissionEnum::Camera, second.Callback());
    ios.AddAction(PermissionEnum::Location, [](bool) { throw Error("the feature broke"); });
    // Three camera answers meet two waiting callbacks: true goes to first, false to second, and
    // the third finds the queue empty and becomes an error. Microphone never had a callback added,
    // which gives a different error text.
    PermissionIOS::OnPermissionCallback(static_cast<int32_t>(PermissionEnum::Camera), true);
    PermissionIOS::OnPermissionCallback(static_cast<int32_t>(PermissionEnum::Camera), false);
    PermissionIOS::OnPermissionCallback(static_cast<int32_t>(PermissionEnum::Camera), true);
    PermissionIOS::OnPermissionCallback(static_cast<int32_t>(PermissionEnum::Microphone), true);
    PermissionIOS::OnPermissionCallback(static_cast<int32_t>(PermissionEnum::Location), true);
    Step();
    EXPECT_THAT(first.heard, ElementsAre("true"));
    EXPECT_THAT(second.heard, ElementsAre("false"));
    // The errors stand in the order of the calls above. What the Location callback throws ends up
    // here as well and does not escape to the test.
    EXPECT_THAT(TakeErrors(), ElementsAre("InvokeAction count == 0 Camera", "InvokeAction Invalid Microphone",
                                          HasSubstr("the feature broke")));

    EXPECT_FALSE(ios.HasPermission(PermissionEnum::ExternalStorageWrite));
    EXPECT_THROW(ios.HasPermission(PermissionEnum::Photo), Error);
    EXPECT_THROW(ios.RequestPermission(PermissionEnum::Camera, first.Callback()), Error);
    // A value below the range is refused with an ArgumentError, like the too large 9 in the
    // manager's test.
    EXPECT_THROW(PermissionIOS::CheckSupport(static_cast<PermissionEnum>(-1)), ArgumentError);
    EXPECT_EQ(ios.GetDescInfo(PermissionEnum::Camera).msg, "msg");
}

}  // namespace
}  // namespace zib::sdk::test
