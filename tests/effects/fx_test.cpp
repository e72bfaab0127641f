/*
 * Loads effects through FXEffectManager and checks where they are placed, when callbacks run and
 * that unloading releases what was held. Spark loads late, so a test can act while its load is
 * under way, whereas Timed arrives inside the LoadFX call. A record is kept under its id together
 * with an owner, and can be dropped by either. On arrival the callbacks registered with the
 * manager run before the one passed to LoadFX.
 */
#include "effects/fx/fx_effect_manager.h"
#include "effects_test.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/world.h"

namespace zib::test {
namespace {

using namespace kiln;

class FxTest : public EffectsTest {
protected:
    void SetUp() override {
        // A spark's load stays under way for a few frames.
        Boot(Content::LoadingLate(
            {{"Assets/Res/Fx/Spark.prefab", R"({"name": "Spark", "active": false, "children": [{"name": "Glow"}],
                                               "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [30, 30]}})"},
             {"Assets/Res/Fx/Timed.prefab", R"({"components": [{"type": "EffectAutoDestroy", "duration": 2}]})"},
             {"Assets/Res/Fx/Broken.prefab", R"({"components": [{"type": "Nothing like it"}]})"}},
            {"Assets/Res/Fx/Spark.prefab"}));
        SpawnGo(R"({"name": "Seat", "rect": {"anchoredPosition": [100, 0]}})");
        // load() passes on the result of LoadFX, which is the id, or 0 when the id is already
        // taken.
        Lua(R"(effects:RegFXLoadedCallback(noter('loaded'))
               function load(id, name, owner)
                   return effects:LoadFX(id, 'Fx/' .. name .. '.prefab', owner, zero, zero, one, 0,
                                         function(id, object) note('got', id, object ~= nil) end, false)
               end)");
    }
};

TEST_F(FxTest, AnEffectIsPlacedUnderItsOwner) {
    // Id 7 is refused while its first load is under way, and that load goes on undisturbed. A text
    // can own effects too, but gives them no parent.
    Lua(R"(assert(effects:LoadFX(7, 'Fx/Spark.prefab', go.transform, Vector3(1, 2, 3), Vector3(0, 0, 90), one * 2, 5) == 7)
           effects:LoadFX(8, 'Fx/Spark.prefab', go, Vector3(1, 2, 3), zero, one, 0, nil, true)
           load(9, 'Spark', 'a text')
           local record = effects:GetFXInstance(7)
           assert(record.LoadStatus == FXLoadStatus.Loading and record.FXObject == nil)
           assert(load(7, 'Timed', go) == 0))");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fxId [7] already load!")));
    EXPECT_EQ(NotesOnceLoaded(), "loaded:7:true loaded:8:true loaded:9:true got:9:true");

    const auto objectOf = [](int id) { return FXEffectManager::Instance().GetFXInstance(id)->FXObject; };
    EXPECT_TRUE(objectOf(7)->ActiveInHierarchy());
    EXPECT_THAT(objectOf(7)->GetTransform().Position(), IsNear(Vector3(101, 2, 3)));
    // Turned by 90 degrees and scaled by 2, the local (1, 0, 0) becomes (0, 2, 0); added to (101,
    // 2, 3) that is (101, 4, 3).
    EXPECT_THAT(objectOf(7)->GetTransform().TransformPoint({1, 0, 0}), IsNear(Vector3(101, 4, 3)));
    EXPECT_EQ(objectOf(7)->FindChild("Glow")->Layer(), 5);
    // Anchors that span the owner plus a sizeDelta of 30 would exceed the owner's size by 30. The
    // final true passed for effect 8 makes it fit exactly.
    EXPECT_EQ(objectOf(8)->GetRectTransform().GetRect().Size(), Vector2(100));
    EXPECT_EQ(objectOf(9)->Parent(), nullptr);

    // The text owner is matched by content, here with a string built at run time.
    Lua("effects:UnloadFX(7) effects:UnloadFXByOwner(go) effects:UnloadFXByOwner('a ' .. 'text')");
    ExpectNothingHeld();
    EXPECT_FALSE(World::Find("Spark(Clone)"));
    Lua("assert(effects:GetFXInstance(9) == nil)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fx[9] is not record in manager!")));
}

TEST_F(FxTest, UnloadingWhileLoadingCancelsThatLoadAlone) {
    Lua("load(1, 'Spark', go) load(2, 'Spark', go) load(3, 'Spark', go) effects:UnloadFX(2) effects:UnloadFX(3)");
    // Reuses id 3 right after its Spark load was cancelled; that load must not deliver anything
    // under the new record.
    Lua("load(3, 'Timed', go)");
    EXPECT_EQ(NotesOnceLoaded(), "loaded:3:true got:3:true loaded:1:true got:1:true") << "the timed one comes at once";
    EXPECT_EQ(Lua("return go.transform.childCount"), 2);
    Lua("effects:UnloadFXByOwner(go)");
    ExpectNothingHeld();
}

TEST_F(FxTest, ALoadedTemplateArrivesAtOnceAndItsHandlersMayUnloadIt) {
    Lua("for id = 1, 150 do effects:LoadFX(id, 'Fx/Spark.prefab', go, zero, zero, one) end");
    NotesOnceLoaded();
    // The effect is unloaded in the manager's callback, before its own callback runs. That one
    // still gets the object, LoadFX still returns 200, and the freed id can be loaded again. The
    // error raised after the unload must not break this chain.
    EXPECT_EQ(NotesOf(R"(local function unload(id) effects:UnloadFX(id) error('and fail') end
                         effects:RegFXLoadedCallback(unload)
                         note('returned', load(200, 'Spark', 'other'))
                         effects:UnregFXLoadedCallback(unload)
                         load(200, 'Spark', go))"),
              "loaded:200:true got:200:true returned:200 loaded:200:true got:200:true");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("and fail")));
    Lua("effects:UnloadFXByOwner(go)");
    ExpectNothingHeld();
    EXPECT_EQ(Lua("return go.transform.childCount"), 0);
}

TEST_F(FxTest, AnEffectOnLocalStorageArrivesInsideTheCallAndItsHandlerMayUnloadIt) {
    // Arrival and unloading both happen before LoadFX returns, so the id it returns no longer has
    // a record.
    EXPECT_EQ(NotesOf(R"(effects:RegFXLoadedCallback(function(id) effects:UnloadFX(id) end)
                         note('returned', load(1, 'Timed', go), effects:GetFXInstance(1) == nil))"),
              "loaded:1:true got:1:true returned:1:true");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fx[1] is not record in manager!")));
    ExpectNothingHeld();
    EXPECT_EQ(Lua("return go.transform.childCount"), 0);
}

TEST_F(FxTest, AFailedLoadIsReportedAndLeavesNothingBehind) {
    // The rounds share id 1, so a record left by one would get the next load refused. The last
    // round destroys go and has to stay last.
    for (const char* load :
         {"load(1, 'Missing', go)", "load(1, 'Broken', go)", "load(1, 'Spark', go) Object.Destroy(go)"}) {
        Lua(load);
        EXPECT_EQ(NotesOnceLoaded(), "loaded:1:false got:1:false") << load;
        ExpectNothingHeld();
    }
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Nothing like it")));
    EXPECT_THAT(LuaError("load(1, 'Spark', nil)"), HasSubstr("needs an owner"));
}

TEST_F(FxTest, TheLastIdFunctionAnswers) {
    // The counter gives 2, not 1: it has already moved on once, although 77 was the answer. With
    // no function left the id is 0.
    Lua(R"(local function constant() return 77 end
           effects:SetGetInstanceIdFunc(constant)
           assert(effects:GetNewInstanceId() == 77)
           effects:UnsetGetInstanceIdFunc(constant)
           assert(effects:GetNewInstanceId() == 2)
           effects:UnsetGetInstanceIdFunc(nextId)
           assert(effects:GetNewInstanceId() == 0))");
}

TEST_F(FxTest, AnEffectUnloadsItselfOnceByTheWallClockOrWhenSwitchedOff) {
    Lua(R"(for id = 1, 2 do
               effects:LoadFX(id, 'Fx/Timed.prefab', go, zero, zero, one, 0,
                              function(id, object) object:GetComponent(EffectAutoDestroy):InitData(id) end)
           end)");
    content.FinishLoads();
    // Game time stands still, so the duration of 2 has to run on the wall clock: effect 2 is there
    // at 1.8 and gone at 2.1.
    Time::SetScale(0);
    Lua("effects:GetFXInstance(1).FXObject:SetActive(false)");
    StepSeconds(1.8f);
    EXPECT_EQ(Lua("return go.transform.childCount"), 1);
    StepSeconds(0.3f);
    ExpectNothingHeld();
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("not record"))));
}

TEST_F(FxTest, AnArmedEffectUnloadedByItsIdSparesTheNextEffectOfThatId) {
    Lua(R"(function arm(id, object) object:GetComponent(EffectAutoDestroy):InitData(id) end
           effects:LoadFX(1, 'Fx/Timed.prefab', go, zero, zero, one, 0, arm))");
    content.FinishLoads();
    Lua("effects:UnloadFX(1) effects:LoadFX(1, 'Fx/Timed.prefab', go, zero, zero, one, 0, arm)");
    content.FinishLoads();
    // By now the first object is gone. Its own unloading by id 1 must not hit the new record under
    // that id.
    Step();
    EXPECT_EQ(Lua("return go.transform.childCount"), 1);
    EXPECT_THAT(Logged(), Not(Contains(HasSubstr("not record"))));

    // No effect has taken over the id this time, so the dying object's own unload finds no record
    // and logs that.
    Lua("effects:UnloadFX(1)");
    Step();
    EXPECT_THAT(Logged(), Contains(HasSubstr("fx[1] is not record")));
    Lua("effects:LoadFX(2, 'Fx/Timed.prefab', go, zero, zero, one, 0, arm)");
    content.FinishLoads();
    // The armed effect is destroyed along with its owner and has to clear its record on the way.
    Lua("Object.Destroy(go)");
    ExpectNothingHeld();
    Lua("assert(effects:GetFXInstance(2) == nil)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("fx[2] is not record")));
}

TEST_F(FxTest, ParticlesFollowTheSortingOfTheirCanvas) {
    const auto window = SpawnGo(R"({"rect": {}, "components": [{"type": "Canvas", "sortingOrder": 100}],
        "children": [{"components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"},
            {"type": "UIEffectLayerHelper", "SortingLayerOffset": 2, "LayerInfoList": [
                {"SortingOrder": 1}, {"Node": "#Fx:Transform"}, {"Node": "#Fx:ParticleSystemRenderer", "SortingOrder": 5}]}],
            "name": "Fx"}]})");
    const auto renderer = window->GetComponentInChildren<ParticleSystemRenderer>();
    Step();
    // The canvas gives 100, the helper's offset 2 and the renderer's entry 5. The entry without a
    // node and the one naming a Transform do not affect the renderer.
    EXPECT_EQ(renderer->SortingOrder(), 107);
    Lua("go:GetComponent(Canvas).sortingOrder = 200 "
        "go:GetComponentInChildren(UIEffectLayerHelper):_DoLayerAutoAdapt()");
    EXPECT_EQ(renderer->SortingOrder(), 207);
}

}  // namespace
}  // namespace zib::test
