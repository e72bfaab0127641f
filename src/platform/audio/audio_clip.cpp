/*
 * Decodes Ogg and WAV files into clips and registers that decoder for both extensions. The mixer's
 * `FormatError` does not know the file, so `Decode` turns it into a `ContentError` that names it.
 */
#include "platform/audio/audio_clip.h"

#include "platform/assets/asset_kind.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

Value DecodeClip(std::string bytes, const std::string& path) {
    return AudioClip::Decode(bytes, path);
}

}  // namespace

Ref<AudioClip> AudioClip::Decode(std::string_view bytes, std::string_view name) {
    try {
        // The constructor decodes the whole sound, opening the audio output if it is still closed.
        return Make<AudioClip>(bytes);
    } catch (const FormatError& error) {
        throw ContentError("{0}: not an Ogg or WAV sound: {1}", name, error);
    }
}

void AudioClip::Describe(Class<AudioClip>& type) {
    type.Summary("A sound, decoded in full. Destroying it silences the sources that play it.")
        .Property("length", &AudioClip::Length)
        .Doc("The clip's length in seconds.");
}

KILN_CLASS(AudioClip, Asset);
KILN_REGISTRATION = AssetKind::Register({.extensions = {".ogg", ".wav"}, .decode = &DecodeClip});

}  // namespace kiln
