/*
 * Plays skeleton animations on both kinds of skeleton component through the Spine functions that
 * scripts call on an object, and checks the pose, the callbacks and the logged errors. The pose is
 * read as the centre of one fin, which a skin, an animation and a flip each move in a way that can
 * be told apart. Most tests spawn a skeleton with its data inline; others load the same data as an
 * asset, which stays held under an owner's name until that owner is released.
 */
#include "effects_test.h"
#include "platform/skeleton/skeleton_graphic.h"

namespace zib::test {
namespace {

using namespace kiln;

// Swim puts the body at x = 10 from its first moment, and the skin "tall" lifts the fin by 5. Idle
// has no events, Swim has "splash" twice. The tests rely on all of these.
constexpr std::string_view kShark = R"({"type": "SkeletonDataAsset",
    "bones": [{"name": "body"}], "slots": [{"name": "fin", "bone": "body", "attachment": "fin"}],
    "skins": [{"name": "default", "attachments": [{"slot": "fin", "name": "fin"}]},
              {"name": "tall", "attachments": [{"slot": "fin", "name": "fin", "position": [0, 5]}]}],
    "animations": [{"name": "Idle", "duration": 1},
                   {"name": "Swim", "duration": 1, "bones": [{"bone": "body", "x": [[0, 10]]}],
                    "events": [[0.3, "splash"], [0.6, "splash"]]},
                   {"name": "Bite", "duration": 1, "events": [[0.5, "snap"]]}]})";

class SpineTest : public EffectsTest {
protected:
    void SetUp() override {
        // The slot of Broken.asset names a bone that is not there, so the file is found but cannot
        // be used.
        Boot({{"Assets/Res/Spine/Shark.asset", std::string(kShark)},
              {"Assets/Res/Spine/Broken.asset",
               R"({"type": "SkeletonDataAsset", "slots": [{"name": "s", "bone": "lost"}]})"},
              {"Assets/Res/Sound/Swim.wav", WaveFile(0.1f)}});
    }

    Handle<GameObject> SpawnShark(std::string_view type, std::string_view others = "") {
        // The other components are inserted ahead of the skeleton in the list, so that text has to
        // end with a comma.
        return SpawnGo(Format(R"({{"rect": {{}}, "components": [{2}
            {{"type": "{0}", "startingAnimation": "Idle", "skeletonDataAsset": {1}}}]}})",
                              type, kShark, others));
    }

    static Vector2 FinOf(const GameObject& shark) {
        // Corners 0 and 2 lie opposite each other, so their mean is the centre. The skeleton must
        // have at least one quad.
        const auto& corners = shark.GetComponent<SkeletonHost>()->GetSkeleton()->Quads()[0].corners;
        return (corners[0] + corners[2]) / 2.0f;
    }
};

TEST_F(SpineTest, BothKindsPlayFlipAndReport) {
    for (const auto& [type, prefix] : {std::pair("SkeletonAnimation", "Spine_SA_"), {"SkeletonGraphic", "Spine_SG_"}}) {
        SCOPED_TRACE(type);
        const auto shark = SpawnShark(type);
        const auto call = [&, prefix = prefix](std::string_view source) { Lua(Format("go:{0}{1}", prefix, source)); };
        call("DoFlipX(true)");
        call("PlayAnimation('Swim', 0, false, 0.5, noter('done'))");
        // No frame has passed since the call: playing applies the first pose at once.
        EXPECT_THAT(FinOf(*shark), IsNear(Vector2(-10, 0)));
        EXPECT_EQ(NotesAfter(3), "done");
        call("DoFlipX(false)");
        call("PlayAnimation('Swim', 0, true, 0, noter('done'))");
        EXPECT_THAT(FinOf(*shark), IsNear(Vector2(10, 0)));
        // A looping animation does not call its end callback.
        EXPECT_EQ(NotesAfter(3), "");

        // Idle lacks the event, yet its event callback still runs, as "first". Its end callback
        // does not, because Swim replaces it straight away. Swim passes "splash" at 0.3 s and 0.6
        // s but calls back once.
        call("PlayAnimationWithEvent('Idle', 'splash', 0, false, 0, noter('first'), noter('cut short'))");
        call("PlayAnimationWithEvent('Swim', 'splash', 0, false, 0, noter('second'), noter('done'))");
        EXPECT_EQ(NotesAfter(3), "first second done");
        call("PlayAnimation('Bite', 0, false, 0)");
        StepSeconds(1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Can not find eventName. aniName:Idle, eventName:splash"),
                                              HasSubstr(Format("{0}PlayAnimationWithEvent error:", prefix))));
    }
}

TEST_F(SpineTest, ASkeletonBelowTheObjectMixesAndChangesItsSkinButDoesNotFlip) {
    const auto shark = SpawnShark("SkeletonGraphic");
    // From here go is the new parent, so the calls have to find the skeleton below it.
    shark->GetTransform().SetParent(SpawnGo("{}")->GetTransform());
    Step();
    Lua(R"(go:Spine_SG_SetMixAnimation('Idle', 'Swim', 0.5)
           go:Spine_SG_PlayMixAnimation('Swim', 0, false, noter('done'))
           go:Spine_SG_SetSkin('tall')
           go:Spine_SG_DoFlipY(true))");
    // Half of the 0.5 s mix from x = 0 to x = 10 gives 5, and the skin gives y = 5. A flip that
    // took effect would turn that into -5.
    Step(1, 0.25f);
    EXPECT_THAT(FinOf(*shark), IsNear(Vector2(5, 5)));
    EXPECT_EQ(NotesAfter(1), "done");
}

TEST_F(SpineTest, DataIsLoadedForItsOwnerAndMayBeTakenAway) {
    const auto shark = SpawnGo(R"({"rect": {}, "components": [{"type": "SkeletonGraphic"}]})");
    // Without data the call plays nothing and its callback is dropped. The reload names no owner,
    // and its asset is then held under "error", the name released below.
    Lua("go:Spine_SG_PlayAnimation('Swim', 0, false, 0, noter('too early')) "
        "go:Spine_SG_DoRealodSpineData('Spine/Shark.asset')");
    content.FinishLoads();
    Lua("go:Spine_SG_PlayAnimation('Swim', 0, false, 0, noter('done'))");
    EXPECT_THAT(FinOf(*shark), IsNear(Vector2(10, 0)));
    ResourceManager::Instance().DestroyOrCancelAllAsset("error");
    ExpectNothingHeld();
    // Swim had not finished when its data was taken away, so "done" is not called.
    EXPECT_EQ(NotesAfter(2), "");
}

TEST_F(SpineTest, MissingOrBrokenDataIsLoggedAndLeavesTheSkeletonAsItWas) {
    const auto shark = SpawnShark("SkeletonGraphic");
    for (const auto& [path, complaint] :
         {std::pair("Spine/Missing.asset", "spine/missing.asset"), {"Spine/Broken.asset", "bone \"lost\""}}) {
        SetGlobal("path", path);
        Lua("go:Spine_SG_DoRealodSpineData(path, 'owner')");
        content.FinishLoads();
        // The missing file is reported by its path in lower case.
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(complaint)));
        Lua("go:Spine_SG_PlayAnimation('Swim', 0, false, 0, noter('done'))");
        EXPECT_THAT(FinOf(*shark), IsNear(Vector2(10, 0)));
        EXPECT_EQ(NotesAfter(2), "done");
        ResourceManager::Instance().DestroyOrCancelAllAsset("owner");
        ExpectNothingHeld();
    }
}

TEST_F(SpineTest, TheFirstBadArgumentIsLogged) {
    SpawnShark("SkeletonGraphic");
    // Several calls have more than one bad argument, which fixes the order of the checks: the
    // track index comes before the name, and the names come before the object. ElementsAre also
    // demands that just one error is logged per call.
    const std::pair<const char*, const char*> calls[] = {
        {"Spine_SG_PlayAnimation(nil, '', -1, false, 0)", "Spine_SG_PlayAnimation error, trackIndex is -1 !"},
        {"Spine_SA_PlayAnimation(nil, nil, 0, false, 0)",
         "Spine_SA_PlayAnimation error, animationName is null or empty!"},
        {"Spine_SG_PlayAnimationWithEvent(go, 'Swim', '', 0, false, 0)",
         "Spine_SG_PlayAnimationWithEvent error, eventName is null or empty!"},
        {"Spine_SG_SetMixAnimation(go, 'Swim', '', 0)", "Spine_SG_SetMixAnimation error, toAnimName is null or empty!"},
        {"Spine_SA_DoFlipY(nil, true)", "Spine_SA_DoFlipY error, GameObject not exist!"}};
    for (const auto& [call, message] : calls) {
        Lua(Format("SpineManager.{0}", call));
        EXPECT_THAT(TakeErrors(), ElementsAre(Format("SpineManager:{0}", message)));
    }
}

TEST_F(SpineTest, StartingAnimationsSoundAndVibrate) {
    Lua("g_VibrateTrigFunc = noter('buzz')");
    SpawnShark("SkeletonGraphic", R"(
        {"type": "SpineSGAnimAudioEvent", "skeletonGraphic": "#", "playOnCreate": true, "eventSoundConfigs": [
            ["Idle", "Sound/Swim.wav", true], ["Swim", "Sound/Swim.wav", true], ["Swim", "Sound/Missing.wav"]]},
        {"type": "SpineSGAnimVibrateEvent", "skeletonGraphic": "#", "eventVibrateConfigs": [["Swim"], ["Swim", 3, 2, 50, 10]]},)");
    // The sound lasts 0.1 s but does not end within 2 s, since the true in its entry makes it
    // loop. It belongs to the starting animation.
    EXPECT_EQ(NotesAfter(2), "");
    // Swim ends the sound of Idle and fires both of its vibrate entries; the one with nothing but
    // a name gets 2:1:0:0. The missing sound file takes no handle, as the numbers further down
    // show.
    EXPECT_EQ(NotesOf("go:Spine_SG_PlayAnimation('Swim', 0, false, 0)"), "end:1 buzz:2:1:0:0 buzz:3:2:50:10");

    // Other data ends the animation and its sound; the triggers go on, with the starting animation.
    Lua("go:Spine_SG_DoRealodSpineData('Spine/Shark.asset')");
    EXPECT_EQ(NotesOnceLoaded(), "end:2");
    EXPECT_EQ(NotesOf("go:Spine_SG_PlayAnimation('Swim', 0, false, 0)"), "end:3 buzz:2:1:0:0 buzz:3:2:50:10");
    Lua("Object.Destroy(go)");
    // Sounds 1 and 3 belong to Idle, 2 and 4 to Swim. The last one loops, so it ends because its
    // object is destroyed.
    EXPECT_EQ(NotesAfter(0.1f), "end:4");
    ResourceManager::Instance().DestroyOrCancelAllAsset("error");
    ExpectNothingHeld();
}

}  // namespace
}  // namespace zib::test
