#pragma once

#include <string_view>

struct Mix_Chunk;

// The back end of this library. The output opens on first use and closes in the `Shutdown` stage. Off screen, and
// where there is no sound device, the mixer runs all the same and its output is dropped.

namespace kiln {

/// A whole sound, in the output's format. Dropping it silences the voices that play it.
class Samples {
public:
    /// From an Ogg or WAV file's bytes, on any thread. Throws `FormatError`.
    explicit Samples(std::string_view bytes);
    Samples(const Samples&) = delete;
    ~Samples();

    float Seconds() const;

private:
    friend class Voice;

    Mix_Chunk* m_Chunk = nullptr;
};

/// One play of a sound, on a channel of the mixer that it keeps until it is dropped. Main thread only.
class Voice {
public:
    Voice(const Samples& samples, bool loop, float volume);
    Voice(const Voice&) = delete;
    ~Voice();

    /// 0..1.
    void SetVolume(float volume) const;
    void SetPaused(bool paused) const;

private:
    int m_Channel;
};

}  // namespace kiln
