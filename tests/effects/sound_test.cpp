/*
 * Plays sounds through the free and the limited group of SoundManager and checks which are heard,
 * when their ends are reported, and that no asset stays held afterwards. Requests come from Lua,
 * from enabling triggers, from clicks and from animation events; the last two also drive the
 * vibration functions that scripts install as globals. A played sound gets the next handle, so the
 * expected strings such as "end:2" depend on the order of the requests within a test. Ding loads
 * late, so a test has to finish the loads before it can hear one.
 */
#include "core/scripts/lua_host_manager.h"
#include "effects/sound/sound_manager.h"
#include "effects/vibrate_effect_proxy.h"
#include "effects_test.h"
#include "platform/scene/world.h"
#include "support/pointer/pointer.h"

namespace zib::test {
namespace {

using namespace kiln;

class SoundTest : public EffectsTest {
protected:
    void SetUp() override {
        // A ding's load and a broken one's stay under way for a few frames.
        Boot(Content::LoadingLate({{"Assets/Res/Sound/Ding.wav", WaveFile(1.5f)},
                                   {"Assets/Res/Sound/Quick.wav", WaveFile(1.5f)},
                                   {"Assets/Res/Sound/Broken.ogg", "no sound"}},
                                  {"Assets/Res/Sound/Ding.wav", "Assets/Res/Sound/Broken.ogg"}));
        Lua(R"(free, limited, ding = SoundManager.freeSoundGroup, SoundManager.limitSoundGroup, 'Sound/Ding.wav'
               SFX, MUSIC = SoundManager.SoundType.SFX, SoundManager.SoundType.MUSIC)");
    }

    /// The handles of the sounds that are heard, with their volumes.
    static std::string Heard() {
        // Ordered by handle, so the text does not depend on the order in which the world lists its
        // events. Paused and muted sounds are left out.
        std::map<int, float> volumes;
        for (const auto& event : World::FindAll<SoundEvent>()) {
            const AudioSource& source = *event->audioSource();
            if (source.IsPlaying() && !source.IsMuted()) volumes[event->handle()] = source.Volume();
        }
        std::vector<std::string> sounds;
        for (const auto& [handle, volume] : volumes) sounds.push_back(Format("{0}@{1}", handle, volume));
        return Join(sounds, " ");
    }
};

TEST_F(SoundTest, ASoundRunsForItsLengthOrUntilItIsStopped) {
    // An empty path gives -3 and the type 3 gives -2. Neither uses up a handle, so the next two
    // sounds are 1 and 2. Sound 1 counts as playing while its clip still loads, and the free group
    // does not know sound 2, which belongs to the limited one.
    EXPECT_EQ(NotesOf(R"(note(free:PlayOneShot2DSound('', 1), free:Play2DSound(3, ding, 1, false))
                         note(free:PlayOneShot2DSound(ding, 1, noter('started'), 0.5), limited:Play2DSound(MUSIC, ding, 1, true))
                         note(free:IsPlaying(1), free:IsPlaying(2)))"),
              "-3:-2 1:2 true:false");
    EXPECT_EQ(NotesOnceLoaded(), "started:true");
    EXPECT_EQ(Heard(), "1@0.5 2@1");
    Lua("limited:PauseSound(2, true) free:MuteSound(1, true)");
    EXPECT_EQ(Heard(), "");
    Lua("limited:PauseSound(2, false)");
    // Muting does not halt sound 1: it still ends once its 1.5 s are over. Sound 2 loops and goes
    // on.
    EXPECT_EQ(NotesAfter(1.4f), "");
    EXPECT_EQ(NotesAfter(5), "end:1");
    EXPECT_EQ(Heard(), "2@1");
    // A stop through the wrong group has no effect, and a second stop of the same sound reports no
    // second end.
    EXPECT_EQ(NotesOf("free:StopSound(2) note('still') limited:StopSound(2) limited:StopSound(2)"), "still end:2");
    ExpectNothingHeld();
}

TEST_F(SoundTest, ASoundOnLocalStorageStartsInsideTheCallWhoseCallbackMayStopIt) {
    // Quick.wav is not among the late files, so the callback runs before the play call returns.
    // The handle must already be valid at that point, and the call still returns it after the
    // callback has stopped the sound.
    EXPECT_EQ(NotesOf(R"(local function started(ok) note('started', ok, free:IsPlaying(1)) free:StopSound(1) end
                         note('returned', free:PlayOneShot2DSound('Sound/Quick.wav', 1, started), free:IsPlaying(1)))"),
              "started:true:true end:1 returned:1:false");
    ExpectNothingHeld();
}

TEST_F(SoundTest, ATypeThatIsSwitchedOffPlaysMuted) {
    Lua("SoundManager.Inst.EnableSfx = false free:PlayOneShot2DSound(ding, 1) free:Play2DSound(MUSIC, ding, 1, true)");
    content.FinishLoads();
    // Sound 1 is silent yet runs its length and reports its end, so scripts that wait for the end
    // are not left hanging.
    EXPECT_EQ(Heard(), "2@1");
    EXPECT_EQ(NotesAfter(2), "end:1");
    // Sound 2 loops and would not end by itself; destroying the manager ends it and lets go of its
    // clip.
    DestroyImmediate(SoundManager::Inst->GetGameObject());
    EXPECT_EQ(Notes(), "end:2");
    ExpectNothingHeld();
}

TEST_F(SoundTest, ASoundWithoutAClipStopsLikeAnyOtherAndSparesTheOtherLoads) {
    // Four requests share Ding's load or run beside it. Stopping sound 2 ends it at once and drops
    // its callback, and the two DestroyAudioClipRes calls withdraw the script's own request, while
    // sound 1 keeps its clip.
    EXPECT_EQ(NotesOf(R"(free:LoadAudioClipRes(ding, noter('for the script'))
                         for i = 1, 2 do free:PlayOneShot2DSound(ding, 1, noter('started' .. i)) end
                         free:PlayOneShot2DSound('Sound/Broken.ogg', 1, noter('started3'))
                         free:StopSound(2)
                         for i = 1, 2 do free:DestroyAudioClipRes(ding) end)"),
              "end:2");
    // The two loads may finish in either order.
    EXPECT_THAT(Split(NotesOnceLoaded(), " "), testing::UnorderedElementsAre("started1:true", "started3:false"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("load audio clip failed, res path is: Sound/Broken.ogg")));
    EXPECT_EQ(Heard(), "1@1");
    EXPECT_EQ(NotesAfter(2), "end:1");
    // A sound whose clip failed to load counts as playing until it is stopped, so its owner has to
    // stop it.
    EXPECT_EQ(NotesOf("note(free:IsPlaying(3)) free:StopSound(3) note(free:IsPlaying(3))"), "true end:3 false");
    ExpectNothingHeld();

    // A callback that fails is the script's fault, not the load's.
    Lua("free:LoadAudioClipRes(ding, function() error('not wanted') end)");
    content.FinishLoads();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr("not wanted"), testing::Not(HasSubstr("failed")))));
    Lua("free:DestroyAudioClipRes(ding)");
    ExpectNothingHeld();
}

TEST_F(SoundTest, TheLimitedGroupHoldsElevenAndEvictsByPriority) {
    // Priority of the request, and which of eleven normal sounds it stops.
    for (const auto& [priority, stopped] : {std::pair(1, "1"), {2, "2"}, {0, ""}}) {
        SetGlobal("priority", priority);
        // Handles go on counting from round to round, so the note is taken relative to the last
        // one given out: the eleven sounds are 1 to 11.
        EXPECT_EQ(NotesOf(R"(local before = SoundManager.SoundHandle
                             SoundManager.Inst.m_NotifySoundPlayEnd = function(handle) note(handle - before) end
                             for i = 1, 11 do limited:PlayOneShot2DSound(ding, 1) end
                             limited:PlayOneShot2DSound(ding, priority))"),
                  stopped);
        // Takes away the notes of these ends, which would otherwise turn up in the next round.
        NotesOf("limited:Destroy()");
    }
    ExpectNothingHeld();
}

TEST_F(SoundTest, TheScriptsMayAnswerAnEndWithAStopAndANewSound) {
    // The handler runs in the middle of an eviction and calls back into the same group. Its stop
    // of the ending handle must not report that end again, or the handler would call itself
    // without end. It is removed at the end so that the remaining sounds can run out without
    // starting new ones.
    Lua(R"(for i = 1, 11 do limited:PlayOneShot2DSound(ding, 1) end
           SoundManager.Inst.m_NotifySoundPlayEnd = function(handle)
               limited:StopSound(handle)
               limited:PlayOneShot2DSound(ding, 1)
           end
           assert(limited:IsPlaying(limited:PlayOneShot2DSound(ding, 1)))
           SoundManager.Inst.m_NotifySoundPlayEnd = nil)");
    StepSeconds(2);
    ExpectNothingHeld();
    EXPECT_THAT(World::FindAll<SoundEvent>(), IsEmpty());
}

TEST_F(SoundTest, TriggersPlayOnEnablingAndDisabling) {
    const auto spawn = [this](std::string_view fields) {
        SpawnGo(
            Format(R"({{"components": [{{"type": "PlaySoundTrigger", "AudioClipResPath": "Sound/Ding.wav", {0}}}]}})",
                   fields));
        // With the spawn itself, this makes an enabling, a disabling and another enabling.
        Lua("go:SetActive(false) go:SetActive(true)");
    };
    Lua("free:LoadAudioClipRes(ding)");
    content.FinishLoads();
    spawn(R"("Volume": 0.5)");
    spawn(R"("TrigType": "OnActiveOnce")");
    spawn(R"("TrigType": "OnDisable", "Delay": 300)");
    // The first trigger plays on both enablings, as sounds 1 and 2, and its disabling cuts sound 1
    // short. The one that plays once gives sound 3. The delayed one starts sound 4 after 300 ms,
    // between the checks at 0.2 s and 0.45 s.
    EXPECT_EQ(NotesAfter(0.2f), "end:1");
    EXPECT_EQ(Heard(), "2@0.5 3@1");
    StepSeconds(0.25f);
    EXPECT_EQ(Heard(), "2@0.5 3@1 4@1");
    Lua("Object.Destroy(go)");
    EXPECT_EQ(NotesAfter(5), "end:2 end:3 end:4");
}

TEST_F(SoundTest, ClicksSoundAndVibrate) {
    const auto button = Spawn(R"({"rect": {}, "components": [{"type": "Image"}, {"type": "Button"},
        {"type": "UGUIClickSound", "DestButton": "#", "audioClipResPath": "Sound/Ding.wav", "volume": 0.25},
        {"type": "UGUIClickVibrate", "DestButton": "#", "VibrateType": 3}, {"type": "UGUIClickVibrate"}]})",
                              kiln::test::CreateCanvas()->GetTransform());
    Step();
    kiln::test::Pointer mouse(*this);
    mouse.Click(*button);
    Lua("g_VibrateTrigFunc = noter('buzz')");
    mouse.Click(*button);
    // The first click comes before a vibrate function exists and leaves no note of one. The second
    // ends the sound of the first. The vibrate component without a DestButton stays quiet, so
    // there is a single buzz.
    EXPECT_EQ(NotesOnceLoaded(), "end:1 buzz:3:1:100:0");
    EXPECT_EQ(Heard(), "2@0.25");
}

TEST_F(SoundTest, AnimationEventsSoundAndVibrate) {
    Lua("g_VibrateTrigFunc, g_SequenceVibrateTrigFunc = noter('buzz'), noter('sequence')");
    SpawnGo(R"({"components": [{"type": "SoundAnimEvent", "Volume": 0.5}, {"type": "VibrateEffectAnimEvent"},
        {"type": "VibrateSequenceEffectAnimEvent"}, {"type": "Animation", "clip": {"name": "Shake", "events": [
            [0.1, "PlayOneShot2DSound", "Sound/Ding.wav"], [0.1, "DoVibrateEffect", "3, 2,150"],
            {"time": 0.2, "functionName": "DoVibrateEffect", "intParameter": 1}, [0.3, "DoVibrateEffect", "3,2"],
            [0.4, "DoSequenceVibrateEffect", "1|2"], [0.4, "DoSequenceVibrateEffect"]]}}]})");
    // Text is split at commas, with spaces allowed, into three numbers; two are an error. An event
    // with an integer fills in the rest, giving 1:1:100:0. The sequence event without text calls
    // nothing.
    EXPECT_EQ(NotesAfter(0.5f), "buzz:3:2:150:0 buzz:1:1:100:0 sequence:1|2");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DoVibrateEffect Error: anim=Shake, error=")));
    EXPECT_EQ(Heard(), "1@1");
    EXPECT_EQ(NotesOf("go:SetActive(false)"), "end:1");
}

TEST_F(SoundTest, ARestartedEnvironmentVibratesThroughItsOwnFunction) {
    Lua("g_VibrateTrigFunc = noter('buzz')");
    VibrateEffectProxy::Vibrate(1, 1, 0, 0);
    EXPECT_EQ(Notes(), "buzz:1:1:0:0");
    LuaHostManager::DisposeLuaEnv();
    // The new environment collects its calls in a table of its own. Finding only the second call
    // there shows that the function was looked up afresh.
    Lua("heard = {} function g_VibrateTrigFunc(...) heard[#heard + 1] = table.concat({...}, ':') end");
    VibrateEffectProxy::Vibrate(2, 1, 0, 0);
    EXPECT_EQ(Lua("return table.concat(heard, ' ')").ToString(), "2:1:0:0");
}

}  // namespace
}  // namespace zib::test
