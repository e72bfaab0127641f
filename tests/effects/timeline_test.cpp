/*
 * Plays timelines on an object through the functions that scripts call, and checks which steps
 * run, when the end is reported and what stays loaded. A ScriptStep in a timeline passes its name
 * and its two objects to a Lua function, which by default notes the name; the end callback notes
 * the timeline's name, so the notes give the full order of events. Some timelines load late, and
 * for those Begin finishes the loads and runs one frame before it returns the notes. Bindings are
 * stored as paths and looked up below the root that a listener on the object supplies.
 */
#include "effects/timeline/playable_director_listener.h"
#include "effects_test.h"
#include "platform/reflect/class.h"

namespace zib::test {
namespace {

using namespace kiln;

/// A step that hands its name and the names of its two objects to the scripts when it plays.
class ScriptStep final : public PlayableAsset {
public:
    using Hook = Callback<void(std::string name, std::string objects)>;

    static void Describe(Class<ScriptStep>& type) {
        type.Stored("step", &ScriptStep::m_Step)
            .Stored("target", &ScriptStep::m_Target)
            .StaticField("onPlay", &s_OnPlay);
    }

    // The target is resolved here, when the director builds the timeline, whereas the track's
    // binding is read when the step plays. The playable holds copies of both fields and needs
    // nothing further from the asset.
    Ref<PlayableBehaviour> CreatePlayable(PlayableDirector& director) override {
        const auto run = Make<Run>();
        run->step = m_Step;
        run->target = m_Target.Resolve(director);
        return run;
    }

private:
    struct Run final : PlayableBehaviour {
        void OnPlay() override { s_OnPlay(step, NameOf(TrackBinding()) + "/" + NameOf(target)); }
        static std::string NameOf(const Reference& object) {
            return std::string(object ? GameObjectOf(object)->Name() : "");
        }

        std::string step;
        Handle<GameObject> target;
    };

    // Shared by every step, so a function set by a script applies to steps already built as well.
    static inline Hook s_OnPlay;
    std::string m_Step;
    ExposedReference m_Target;
};

KILN_CLASS(ScriptStep, PlayableAsset);

/// Two seconds, with a step at either end.
std::string Timeline(std::string_view wrapMode, std::string_view bindings = "") {
    // A clip is given as start, length and content. The last step covers just the final
    // millisecond of the two seconds, so an ordinary frame can jump right over it. The bindings
    // are inserted in front of another field and must end with a comma.
    return Format(
        R"({{"type": "TimelineScriptObject", "m_WrapMode": "{0}", {1} "m_Playable": {{"tracks": [{{"name": "Steps",
        "clips": [[0, 1, {{"type": "ScriptStep", "step": "first", "target": "Card"}}],
                  [1.999, 0.001, {{"type": "ScriptStep", "step": "last"}}]]}}]}}}})",
        wrapMode, bindings);
}

class TimelineManagerTest : public EffectsTest {
protected:
    void SetUp() override {
        // The loads of those that hold and of those that play once stay under way for a few frames.
        Boot(Content::LoadingLate(
            {{"Assets/Res/Hold/Play.asset", Timeline("Hold")},
             {"Assets/Res/Loop/Play.asset", Timeline("Loop")},
             {"Assets/Res/None/Play.asset", Timeline("None")},
             {"Assets/Res/Bound/Play.asset",
              Timeline("None", R"("m_ObjLst": [["Steps", ""]], "m_ExpLst": [["Card", "Hand/Ace"]],)")},
             {"Assets/Res/Astray/Play.asset",
              Timeline("None", R"("m_ObjLst": [["Steps", "Lost"]], "m_ExpLst": [["Card", "-"]],)")},
             {"Assets/Res/Broken/Play.asset", Timeline("None", R"("m_ObjLst": [["No such track", ""]],)")},
             {"Assets/Res/Garbled/Play.asset",
              R"({"type": "TimelineScriptObject", "m_Playable": {"tracks": [{"clips": [[0, -1]]}]}})"}},
            {"Assets/Res/Hold/Play.asset", "Assets/Res/None/Play.asset"}));
        SpawnGo("{}");
        // Drops the objects' names, which ScriptStep passes as a second argument. Unless a test
        // gives its own callback, the end is noted under the timeline's name.
        Lua(R"(function ScriptStep.onPlay(step) note(step) end
               function play(name, done) go:PlayTimeline('owner', name .. '/Play.asset', done or noter(name)) end)");
    }

    /// Plays, and goes on until the first step has.
    std::string Begin(std::string_view name) {
        Lua(Format("play('{0}')", name));
        content.FinishLoads();
        Step();
        return Notes();
    }
};

TEST_F(TimelineManagerTest, EveryStepPlaysBeforeTheEndIsReportedOnce) {
    // A late timeline's bundle comes with the one that it waits for.
    for (const auto& [mode, rest, bundles] :
         {std::tuple("Hold", "last Hold", 2u), {"None", "last None", 2u}, {"Loop", "last first", 1u}}) {
        EXPECT_EQ(Begin(mode), "first");
        EXPECT_EQ(NotesAfter(1.9f), "");
        // Five frames of 0.3 s carry the time from about 1.9 s to 3.4 s, over the end at 2 s. Hold
        // reports its end once although it stays on its last frame; Loop starts again and reports
        // none.
        Step(5, 0.3f);
        EXPECT_EQ(Notes(), rest);
        // The count covers the current timeline alone, so playing another one has released the one
        // before.
        EXPECT_EQ(Content::LoadedBundles().size(), bundles);
    }
    Lua("go:ClearTimeline()");
    ExpectNothingHeld();
}

TEST_F(TimelineManagerTest, StoppingAndReplayingSkipTheCallbackAndTheLoad) {
    Begin("None");
    Lua("go:StopTimeline()");
    EXPECT_EQ(NotesAfter(3), "");
    // The second call replaces the first before a frame has passed: one callback is lost and the
    // steps run once. No loads are finished here, because the timeline is still held from before.
    Lua("play('None', noter('replaced')) play('None', noter('again'))");
    EXPECT_EQ(NotesAfter(2.02f), "first last again");

    Lua("play('None') go:SetActive(false)");
    // An inactive object plays no steps, but its end is still reported once the two seconds are
    // over.
    EXPECT_EQ(NotesAfter(2.02f), "None");
    Lua("go:SetActive(true)");
    Begin("Hold");
    Lua("go:SetActive(false)");
    EXPECT_EQ(NotesAfter(2.02f), "Hold");
    Lua("go:SetActive(true)");
    EXPECT_EQ(NotesAfter(0.1f), "first");  // Where it stood, and not all the rest at once.

    // With the asset released, the next play has to load it again, which Begin allows for.
    ResourceManager::Instance().DestroyOrCancelAllAsset("owner");
    ExpectNothingHeld();
    EXPECT_EQ(Begin("None"), "first");
    Lua("Object.Destroy(go)");
    // Destroying the object drops the callback, unlike deactivating it.
    EXPECT_EQ(NotesAfter(3), "");
    Lua("TimelineManager.ClearTimeline(go)");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ClearTimeline error, GameObject not exist!")));
    ExpectNothingHeld();
}

TEST_F(TimelineManagerTest, TheEndCallbackOrAStepMayStartTheNextPlay) {
    for (const char* mode : {"Hold", "None"}) {
        SetGlobal("mode", mode);
        // The callback starts the same timeline on the same object while its end is still being
        // handled, so the new play must not be cleared along with the old one.
        Lua("play(mode, function() note('chained') play(mode, noter('done')) end)");
        EXPECT_EQ(NotesAfter(5), "first last chained first last done");
        // Here the last step itself starts the next play. The callback of the first play is then
        // replaced and its name does not appear. The step puts the plain handler back first, so
        // the second play notes both of its steps.
        Lua(R"(play(mode)
               function ScriptStep.onPlay(step)
                   if step == 'last' then function ScriptStep.onPlay(step) note(step) end play(mode, noter('done')) end
               end)");
        EXPECT_EQ(NotesAfter(5), "first last done");
    }
}

TEST_F(TimelineManagerTest, ATimelineOnLocalStorageOrLoadedAlreadyArrivesWithinTheCall) {
    // The assert runs before any frame, so the asset must have arrived during the call.
    Lua("play('Loop') assert(go:GetComponent(PlayableDirector).playableAsset) go:ClearTimeline()");
    Begin("None");
    SetGlobal("first", Lua("return go"));
    SpawnGo("{}");
    Lua("play('None', noter('second')) assert(go:GetComponent(PlayableDirector).playableAsset)");
    // The "first" of the earlier object was already taken by Begin, so one "first" and two of
    // "last" remain. The order between the two objects is left open.
    EXPECT_THAT(Split(NotesAfter(3), " "), testing::UnorderedElementsAre("first", "last", "last", "None", "second"));
    Lua("first:ClearTimeline()");
    // The second object still uses the timeline, so clearing the first must not unload it.
    EXPECT_EQ(Content::LoadedBundles().size(), 2u) << "the late timeline's bundle, and the one that it waits for";
    Lua("go:ClearTimeline()");
    ExpectNothingHeld();
}

TEST_F(TimelineManagerTest, OverlappingLoadsBothPlay) {
    Lua("play('Hold', function() note('Hold') error('and fail') end) play('None')");
    // Hold's callback is due as soon as the loads are through, before None reaches its last step.
    // The error that it raises is logged and does not stop None.
    EXPECT_THAT(NotesOnceLoaded(), HasSubstr("Hold"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("and fail")));
    EXPECT_THAT(NotesAfter(3), testing::EndsWith("last None"));
}

TEST_F(TimelineManagerTest, PathsAreBoundBelowTheRootAndMissingOnesKeepTheirBinding) {
    SpawnGo(R"({"name": "Host", "components": [{"type": "PlayableDirectorListener", "BindRoot": "#Table"}],
                "children": [{"name": "Table", "children": [{"name": "Hand", "children": [{"name": "Ace"}]}]}]})");
    Lua("ScriptStep.onPlay = note");
    // The track is bound to the root, Table, and the target is found at Hand/Ace below it.
    EXPECT_EQ(Begin("Bound"), "first:Table/Ace");
    // The track's path is not found and its binding is still empty. Card keeps the Ace that the
    // previous timeline has set on the director.
    EXPECT_EQ(Begin("Astray"), "first:/Ace");
    Lua(R"(local director = go:GetComponent(PlayableDirector)
           director:SetGenericBinding(director.playableAsset:FindTrack('Steps'), go))");
    Lua("play('Astray')");
    // A binding made by hand survives a play whose path is not found.
    EXPECT_EQ(NotesAfter(0.1f), "first:Host/Ace");
    SetGlobal("preview", ResourceManager::Instance().GetAssetSync<TimelineScriptObject>("Astray/Play.asset", "owner"));
    Lua("preview:RestoreForEditor(go, go:GetComponent(PlayableDirectorListener))");
    EXPECT_EQ(NotesAfter(0.1f), "first:/Ace");

    // The root is the first argument. Table does not lie below Ace, so its path is counted from
    // the top and becomes Host/Table.
    Lua(R"(local root, path = go.transform:Find('Table'), TimelineScriptObject.GetNodePath
           local ace = root:Find('Hand/Ace')
           assert(path(root, ace) == 'Hand/Ace' and path(root, root) == '' and path(root, nil) == '-')
           assert(preview:GetNodePath(ace, root) == 'Host/Table'))");
}

TEST_F(TimelineManagerTest, WhatCannotBePlayedIsLoggedAndNeverEnds) {
    // Broken names an unknown track, Bound needs a root that this plain object lacks, Missing has
    // no file, and Garbled has a clip of length -1. None of them may play a step or report an end.
    for (const auto& [name, message] : {std::pair("Broken", "No such track"),
                                        {"Bound", "no BindRoot"},
                                        {"Missing", "issing"},
                                        {"Garbled", "negative"}}) {
        EXPECT_EQ(Begin(name) + NotesAfter(3), "");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(message)));
    }
    ResourceManager::Instance().DestroyOrCancelAllAsset("owner");
    ExpectNothingHeld();

    // The object is destroyed while the timeline is still loading, and the pending load must not
    // leave anything held.
    Lua("play('None') Object.Destroy(go)");
    ExpectNothingHeld();
}

}  // namespace
}  // namespace zib::test
