#pragma once

#include <string_view>

#include "platform/audio/mixer.h"
#include "platform/base/asset.h"
#include "platform/reflect/fwd.h"

namespace kiln {

/// A sound, decoded in full. Destroying it silences the sources that play it.
class AudioClip final : public Asset {
public:
    static void Describe(Class<AudioClip>& type);

    /// From an Ogg or WAV file's bytes, on any thread. Throws `ContentError`, naming `name`.
    static Ref<AudioClip> Decode(std::string_view bytes, std::string_view name);

    explicit AudioClip(std::string_view bytes) : m_Samples(bytes) {}

    /// In seconds.
    float Length() const { return m_Samples.Seconds(); }
    const Samples& GetSamples() const { return m_Samples; }

private:
    Samples m_Samples;
};

}  // namespace kiln
