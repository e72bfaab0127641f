/*
 * Plays generated waves of constant level and listens to the mixer's final output, so that volume,
 * mute, pause and destruction show up as plain sums. Play length is checked by stepping the clock,
 * from Lua scripts, and decoding by clip length and error text.
 */
#include <SDL_mixer.h>

#include "platform/audio/audio_source.h"
#include "platform/base/builtin.h"
#include "support/engine/engine.h"
#include "support/sound/wave.h"

namespace kiln {
namespace {

using test::WaveFile;
using testing::HasSubstr;
using testing::ThrowsMessage;

class AudioTest : public test::EngineTest {
protected:
    static Handle<AudioSource> SourceOf(const std::string& wave, bool loop) {
        const auto source = GameObject::Create()->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Decode(wave, "Tone.wav"));
        source->loop = loop;
        source->Play();
        return source;
    }

    /// Whether the output comes to have that level all through one buffer, give or take each clip's rounding.
    bool Hear(int level) {
        // The listener is passed as a plain function pointer and can capture nothing, so it shares
        // these statics. They are atomic because SDL_mixer may call it on the audio thread.
        static std::atomic<int> wanted;
        static std::atomic<bool> heard;
        const auto listen = [](void*, Uint8* bytes, int size) {
            const std::span samples(reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t));
            if (std::ranges::all_of(samples, [](int sample) { return std::abs(sample - wanted) < 50; })) heard = true;
        };
        // The old listener is taken off first; otherwise a buffer at the former level could set
        // the flag right after it is cleared.
        Mix_SetPostMix(nullptr, nullptr);
        wanted = level;
        heard = false;
        Mix_SetPostMix(listen, nullptr);
        return StepUntil([] { return heard.load(); });
    }
};

TEST_F(AudioTest, SourcesAreMixedAtTheirVolumes) {
    const auto low = SourceOf(WaveFile(0.01f, 1000), true);
    const auto high = SourceOf(WaveFile(0.01f, 8000), true);
    // The levels add up: 1000 + 8000 is 9000, then 1000 + 4000 at half volume, then 4000 with the
    // low source muted.
    ASSERT_TRUE(Hear(9000));
    high->SetVolume(0.5f);
    ASSERT_TRUE(Hear(5000));
    low->SetMute(true);
    ASSERT_TRUE(Hear(4000));
    low->SetMute(false);
    high->Pause();
    ASSERT_TRUE(Hear(1000));
    high->UnPause();
    // Deactivating the object silences its source as muting did, which leaves the high one at half
    // volume.
    low->GetGameObject().SetActive(false);
    ASSERT_TRUE(Hear(4000));

    DestroyImmediate(high->Clip());
    ASSERT_TRUE(Hear(0));
    EXPECT_FALSE(high->IsPlaying());

    // 40 sources at 100 make 4000. SDL_mixer starts with 8 channels, so this fails if sources
    // beyond those are dropped.
    std::vector<Handle<AudioSource>> many;
    while (many.size() < 40) many.push_back(SourceOf(WaveFile(0.01f, 100), true));
    ASSERT_TRUE(Hear(4000));
    // Played again without looping, the clips of 0.01 s run out and leave silence.
    for (const auto& source : many) {
        source->loop = false;
        source->Play();
    }
    ASSERT_TRUE(Hear(0));
}

TEST_F(AudioTest, ASoundLastsItsLengthWithoutItsPauses) {
    // With game time standing still, the sound can only advance on real time.
    Time::SetScale(0);
    SetGlobal("source", SourceOf(WaveFile(1.5f, 1000, 8000), false));
    EXPECT_NEAR(Lua("return source.clip.length").Number(), 1.5, 0.01);
    // The clip lasts 1.5 s: 1 s is played, the 5 s of pause do not count, 0.4 s more makes 1.4 and
    // still plays, and another 0.2 s passes the end.
    Step(1, 1);
    Lua("assert(source.isPlaying) source:Pause() assert(not source.isPlaying)");
    Step(1, 5);
    Lua("source:UnPause()");
    Step(1, 0.4f);
    Lua("assert(source.isPlaying)");
    Step(1, 0.2f);
    Lua("assert(not source.isPlaying)");
}

TEST_F(AudioTest, AnOggFileIsDecodedAndABrokenOneRefusedByName) {
    EXPECT_NEAR(AudioClip::Decode(BuiltinFile::Find("test/half_second.ogg").value(), "Tone.ogg")->Length(), 0.5, 0.02);
    // Nothing at all, a right beginning with no valid data after it, and a wave cut off inside its
    // header.
    for (const std::string& bytes : {std::string(), std::string("OggS, and then nothing"), WaveFile(1).substr(0, 30)}) {
        EXPECT_THAT([&] { AudioClip::Decode(bytes, "Bad.ogg"); }, ThrowsMessage<ContentError>(HasSubstr("Bad.ogg")));
    }
}

}  // namespace
}  // namespace kiln
