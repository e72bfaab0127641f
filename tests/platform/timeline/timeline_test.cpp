/*
 * Plays one small timeline and compares the order of the hooks that its clips receive with an
 * expected line of text. A probe clip passes its hooks to a Lua function, which appends them to a
 * list and can run a one-time action from inside a hook. Tests advance time by single frames and
 * read the list, which empties it, so an expectation covers only what came since the last reading.
 */
#include "platform/reflect/class.h"
#include "platform/timeline/playable_director.h"
#include "support/engine/engine.h"

namespace kiln {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Reports each hook to the script function `hook`, as a sign and the clip's name.
class ProbeClip final : public PlayableAsset {
public:
    static inline Callback<void(std::string, Handle<Object>, Handle<Object>)> hook;

    static void Describe(Class<ProbeClip>& type) {
        type.Stored("id", &ProbeClip::m_Id).Stored("target", &ProbeClip::m_Target).StaticField("hook", &hook);
    }

    // The reference is resolved here, as the playable is made, so a target must be set on the
    // director before Play to reach the probe.
    Ref<PlayableBehaviour> CreatePlayable(PlayableDirector& director) override {
        return Make<Probe>(m_Id, m_Target.Resolve(director));
    }

private:
    struct Probe final : PlayableBehaviour {
        Probe(std::string id, Handle<Object> target) : id(std::move(id)), target(std::move(target)) {}

        void Report(const char* sign) const { hook(sign + id, TrackBinding(), target); }
        void OnCreate() override { Report("*"); }
        void OnPlay() override { Report("+"); }
        void OnPrepareFrame(float) override { Report("("); }
        void OnProcessFrame(float) override { Report(")"); }
        void OnStop() override { Report("-"); }
        void OnGraphStop() override { Report("/"); }

        std::string id;
        Handle<Object> target;
    };

    std::string m_Id;
    ExposedReference m_Target;
};

KILN_CLASS(ProbeClip, PlayableAsset);

class TimelineTest : public test::EngineTest {
protected:
    /// a 0.1..0.3 and b 0.3..1 on one track; c 0..0.3, d 0.3..0.3 and e 0.9..1 on another.
    void SetUp() override {
        // A clip is given as start, length and asset, so b runs from 0.3 for 0.7 and ends at 1.
        // With playOnAwake off, no hook comes before a test calls Play.
        director =
            Spawn(R"({"components": [{"type": "PlayableDirector", "playOnAwake": false, "playableAsset": {"tracks": [
            {"name": "Top", "clips": [[0.1, 0.2, {"type": "ProbeClip", "id": "a", "target": "Card"}],
                                      [0.3, 0.7, {"type": "ProbeClip", "id": "b"}]]},
            {"clips": [[0, 0.3, {"type": "ProbeClip", "id": "c"}], [0.3, 0, {"type": "ProbeClip", "id": "d"}],
                       [0.9, 0.1, {"type": "ProbeClip", "id": "e"}]]}]}}]})")
                ->GetComponent<PlayableDirector>();
        // Goes through the same list, so that its place after the clips' last hooks can be
        // checked.
        director->stopped.AddListener([this] { Lua("ProbeClip.hook('stopped')"); });
        SetGlobal("director", director);
        // An action is taken out of the table before it runs, so one that stops or restarts the
        // director cannot set itself off again.
        Lua(R"(heard, on = {}, {}
               function ProbeClip.hook(what, ...)
                   heard[#heard + 1] = what
                   local action = on[what]
                   on[what] = nil
                   if action then action(...) end
               end)");
    }

    std::string Heard() { return Lua("local all = table.concat(heard, ' ') heard = {} return all").ToString(); }

    // Time passes in one frame, however long, so a clip may start and stop within it.
    std::string After(float seconds) {
        Step(1, seconds);
        return Heard();
    }

    // Drops the creation reports, so that tests begin with the first frame.
    void Begin(DirectorWrapMode mode = DirectorWrapMode::None) {
        director->wrapMode = mode;
        director->Play();
        Heard();
    }

    Handle<PlayableDirector> director;
};

TEST_F(TimelineTest, HooksComeByTimeThenStopsFirstThenByTrack) {
    director->Play();
    EXPECT_EQ(Heard(), "*a *b *c *d *e");
    EXPECT_EQ(After(0.2f), "+c +a (a (c )a )c");
    // From 0.2 to 0.4 the frame crosses 0.3: a and c stop before b and d start, and d, of no
    // length, starts and stops at once.
    EXPECT_EQ(After(0.2f), "-a -c +b +d -d (b )b");
    EXPECT_EQ(After(5), "+e -b -e /a /b /c /d /e stopped");
    director->Stop();
    EXPECT_EQ(After(1), "");
}

TEST_F(TimelineTest, StoppingAtTheEndPlaysNothingAndStopsNothingTwice) {
    Begin();
    After(0.4f);
    Lua("director.time = director.duration director:Stop()");
    // Clip e gets a stop without ever having started, while a, c and d, already stopped at 0.4,
    // get no second one.
    EXPECT_EQ(Heard(), "-b -e /a /b /c /d /e stopped");
}

TEST_F(TimelineTest, HoldStopsTheLastClipsAndLoopStartsOver) {
    Begin(DirectorWrapMode::Hold);
    After(0.95f);
    // Holding ends the clips but keeps the graph, so no slash is reported.
    EXPECT_EQ(After(1), "-b -e");
    EXPECT_EQ(After(1), "");
    EXPECT_TRUE(director->IsPlaying());

    Begin(DirectorWrapMode::Loop);
    After(0.95f);
    // 0.95 and 0.1 wrap round to 0.05, where c plays and a, from 0.1, does not yet. The playables
    // are used again, not created anew.
    EXPECT_EQ(After(0.1f), "-b -e +c (c )c");
    EXPECT_NEAR(director->CurrentTime(), 0.05, 1e-5);
}

TEST_F(TimelineTest, PausingOrDeactivatingStopsThePlayingClipsUntilItGoesOn) {
    Begin();
    After(0.4f);
    for (const auto& [halt, resume] :
         {std::pair("director:Pause()", "director:Play()"),
          {"director.gameObject:SetActive(false)", "director.gameObject:SetActive(true)"}}) {
        Lua(halt);
        EXPECT_EQ(After(5), "-b") << halt;
        Lua(resume);
        EXPECT_EQ(After(0.1f), "+b (b )b") << halt;
    }
    DestroyImmediate(director->GetGameObject());
    EXPECT_EQ(Heard(), "-b -e /a /b /c /d /e");
}

TEST_F(TimelineTest, AHookMayFailOrStopOrReplaceItsTimeline) {
    Lua("on['+c'] = function() error('broken step') end on['+a'] = function() director:Stop() end");
    Begin();
    // The error in c's hook does not keep a from starting. The stop in a's hook cuts the long
    // frame short, so b, d and e are never started.
    EXPECT_EQ(After(5), "+c +a -a -b -c -d -e /a /b /c /d /e stopped");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken step")));

    Lua("on['-c'] = function() director:Play() end");
    Begin();
    // The old graph is wound up completely before the new one is created, and the new play does
    // not advance in this frame.
    EXPECT_THAT(After(5), testing::StartsWith("+c +a -a -c -b -d -e /a /b /c /d /e *a *b *c *d *e"));
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(director->CurrentTime(), 0);

    Lua("on['*b'] = function() director.playableAsset = nil end director:Stop()");
    Heard();
    director->Play();
    // Losing the asset while b is created ends the building there, so only a and b exist to be
    // stopped.
    EXPECT_EQ(After(1), "*a *b -a -b /a /b");
}

TEST_F(TimelineTest, APlayGoesOnWhenItsTimelineIsUnloaded) {
    Begin();
    After(0.4f);
    DestroyImmediate(director->Timeline());
    EXPECT_EQ(After(0.1f), "(b )b");
    EXPECT_THAT(After(1), testing::StartsWith("+e -b -e"));
}

TEST_F(TimelineTest, BindingsAndReferencesOutlastAPlay) {
    // The hooks are set after a first play and stop, so the second play shows that both settings
    // were kept. The final assert fails if a's hook never ran.
    Lua(R"(bound, card = GameObject('Bound'), GameObject('Card')
           director:SetGenericBinding(director.playableAsset:FindTrack('Top'), bound)
           director:SetReferenceValue('Card', card.transform)
           director:Play()
           director:Stop()
           on['*a'] = function(binding, target) seen = binding == bound and target == card end
           on['*c'] = function(binding, target) assert(binding == nil and target == nil) end
           director:Play()
           assert(seen))");
}

TEST_F(TimelineTest, BrokenContentIsRefused) {
    for (const auto& [clip, message] : {std::pair(R"([0, -1])", "negative"), {R"([0, 1, {"type": "Lost"}])", "Lost"}}) {
        const std::string json = Format(
            R"({{"components": [{{"type": "PlayableDirector", "playableAsset": {{"tracks": [{{"clips": [{0}]}}]}}}}]}})",
            clip);
        EXPECT_THAT([&] { Spawn(json); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace kiln
