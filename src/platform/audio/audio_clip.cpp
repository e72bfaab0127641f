#include "platform/audio/audio_clip.h"

#include "platform/reflect/class.h"

namespace kiln {

Ref<AudioClip> AudioClip::Decode(std::string_view bytes, std::string name) {
    try {
        const auto clip = Make<AudioClip>(bytes);
        clip->SetName(std::move(name));
        return clip;
    } catch (const FormatError& error) {
        throw ContentError("{0}: not an Ogg or WAV sound: {1}", name, error);
    }
}

void AudioClip::Describe(Class<AudioClip>& type) {
    type.Property("length", &AudioClip::Length);
}

KILN_CLASS(AudioClip, Asset);

}  // namespace kiln
