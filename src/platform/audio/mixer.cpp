#include "platform/audio/mixer.h"

#include <mutex>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "platform/base/error.h"
#include "platform/base/immortal.h"
#include "platform/base/math/math.h"
#include "platform/device/window.h"
#include "platform/scene/frame.h"

namespace kiln {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

template <class Function>
Function* Find(void* library, const char* name) {
    void* const symbol = dlsym(library, name);
    if (!symbol) throw IoError("{0} has no {1}", kMixerLibrary, name);
    return reinterpret_cast<Function*>(symbol);
}

/// The mixer library's calls. It is loaded with the first sound, because it brings some forty libraries of codecs with
/// it, which every start would load otherwise.
struct Mixer {
    static const Mixer& Get() { return Immortal<Mixer>(); }

    static void* Load() {
        if (void* const library = dlopen(kMixerLibrary, RTLD_NOW)) return library;
        throw IoError("cannot start the sound mixer: {0}", dlerror());
    }

    void* library = Load();
#define KILN_MIXER_CALL(name) decltype(&Mix_##name) name = Find<decltype(Mix_##name)>(library, "Mix_" #name)
    KILN_MIXER_CALL(OpenAudioDevice);
    KILN_MIXER_CALL(CloseAudio);
    KILN_MIXER_CALL(Quit);
    KILN_MIXER_CALL(AllocateChannels);
    KILN_MIXER_CALL(LoadWAV_RW);
    KILN_MIXER_CALL(FreeChunk);
    KILN_MIXER_CALL(PlayChannel);
    KILN_MIXER_CALL(HaltChannel);
    KILN_MIXER_CALL(Volume);
    KILN_MIXER_CALL(Pause);
    KILN_MIXER_CALL(Resume);
#undef KILN_MIXER_CALL
};

class Output {
public:
    static Output& Get() { return Immortal<Output>(); }

    /// The output stays open for as long as the lock is held.
    [[nodiscard]] std::unique_lock<std::mutex> Open() {
        std::unique_lock lock(m_Mutex);
        if (m_IsOpen) return lock;
        // Otherwise the library would turn the signals that end a process into events, which nobody may be reading.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        m_IsOpen = (Window::IsShown() && OpenDriver(nullptr)) || OpenDriver("dummy");
        if (!m_IsOpen) throw IoError("cannot start the sound mixer: {0}", SDL_GetError());
        return lock;
    }

    void Close() {
        const std::lock_guard lock(m_Mutex);
        if (!std::exchange(m_IsOpen, false)) return;
        Mixer::Get().CloseAudio();
        Mixer::Get().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_FreeChannels.clear();
        m_ChannelCount = 0;
    }

    int TakeChannel() {
        if (m_FreeChannels.empty()) {
            Mixer::Get().AllocateChannels(m_ChannelCount + 1);
            return m_ChannelCount++;
        }
        const int channel = m_FreeChannels.back();
        m_FreeChannels.pop_back();
        return channel;
    }

    void ReturnChannel(int channel) { m_FreeChannels.push_back(channel); }

private:
    /// Null for the system's own choice.
    static bool OpenDriver(const char* driver) {
        if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mixer::Get().OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0)
            return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    std::mutex m_Mutex;
    bool m_IsOpen = false;
    std::vector<int> m_FreeChannels;
    int m_ChannelCount = 0;
};

const FrameTask kClose(Stage::Shutdown, [] { Output::Get().Close(); });

}  // namespace

Samples::Samples(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT32_MAX) throw FormatError("{0} bytes cannot be a sound", bytes.size());
    const auto open = Output::Get().Open();
    m_Chunk = Mixer::Get().LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE);
    if (!m_Chunk) throw FormatError(SDL_GetError());
}

Samples::~Samples() {
    Mixer::Get().FreeChunk(m_Chunk);
}

float Samples::Seconds() const {
    return static_cast<float>(m_Chunk->alen) / (kSampleRate * kSpeakers * sizeof(int16_t));
}

// No lock: a voice plays samples, so the output is open, and it ends with its scene object, before the output closes.
Voice::Voice(const Samples& samples, bool loop, float volume) : m_Channel(Output::Get().TakeChannel()) {
    constexpr int kForEver = -1;
    SetVolume(volume);
    Mixer::Get().PlayChannel(m_Channel, samples.m_Chunk, loop ? kForEver : 0);
}

Voice::~Voice() {
    Mixer::Get().HaltChannel(m_Channel);
    Output::Get().ReturnChannel(m_Channel);
}

void Voice::SetVolume(float volume) const {
    Mixer::Get().Volume(m_Channel, RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME));
}

void Voice::SetPaused(bool paused) const {
    paused ? Mixer::Get().Pause(m_Channel) : Mixer::Get().Resume(m_Channel);
}

}  // namespace kiln
