/*
 * Finds shaders by the name that they declare, and describes them to the reflection system. Two
 * maps serve the lookup: one takes the shaders parsed through `Shader::Parse`, under a mutex, and
 * the other holds the built-in ones. `Parse` writes the first map, and `Find` looks there before
 * it turns to the second, so a loaded shader hides a built-in one of the same name.
 */
#include "platform/render/shader.h"

#include <mutex>

#include "platform/base/builtin.h"
#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"
#include "platform/render/shader_parser.h"

namespace kiln {
namespace {

struct Loaded {
    std::mutex mutex;
    TextMap<Handle<Shader>> byName;
};

struct Builtins {
    Builtins() {
        for (const std::string_view file : BuiltinFile::List("shaders/")) {
            if (!file.ends_with(".shader")) continue;
            // Calls the parser itself, not `Shader::Parse`: that would lock the mutex of `Loaded`,
            // which `Find` holds while it asks for `Builtins`, and one thread cannot lock a
            // `std::mutex` twice.
            const Ref<Shader> shader = ShaderParser::Parse(*BuiltinFile::Find(file), file);
            byName[shader->Name()] = shader;
        }
    }

    TextMap<Ref<Shader>> byName;
};

}  // namespace

Ref<Shader> Shader::Parse(std::string_view source, std::string_view file) {
    Ref<Shader> shader = ShaderParser::Parse(source, file);
    auto& [mutex, byName] = Immortal<Loaded>();
    // Taken only after the parsing, so that a long parse does not hold up `Find`, and a source
    // that throws leaves the map as it was.
    const std::scoped_lock lock(mutex);
    // A later shader of the same name takes the entry over.
    byName[shader->Name()] = shader;
    return shader;
}

Ref<Shader> Shader::Find(std::string_view name) {
    auto& [mutex, byName] = Immortal<Loaded>();
    const std::scoped_lock lock(mutex);
    // An entry whose handle has gone empty counts as missing, and the name falls back to the
    // built-in shader.
    if (const Handle<Shader>* const loaded = FindIn(byName, name); loaded && *loaded) return *loaded;
    const Ref<Shader>* const builtin = FindIn(Immortal<Builtins>().byName, name);
    return builtin ? *builtin : nullptr;
}

void Shader::Describe(Class<Shader>& type) {
    type.Summary(
            "A GLSL fragment program of one or more passes; docs/content.md has the form. Each pass is compiled at its "
            "first draw, for the keywords that are on. One that does not compile logs an error once and draws nothing.")
        .Static("Find", &Find)
        .Doc("A shader that is loaded or built in; nil when there is none of that name.", {"name"})
        .Static("PropertyToID", [](std::string_view name) { return PropertyId(name); })
        .Doc("The integer id of a property's name, which a material takes in place of the name.", {"name"});
}

KILN_CLASS(Shader, Asset);
KILN_ENUM(BlendMode, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
          OneMinusDstAlpha, SrcAlphaSaturate, OneMinusSrcAlpha);
KILN_ENUM_SUMMARY(
    BlendMode, "How a material blends; the numbers are those that its blend properties hold.",
    "Zero: The factor 0: that colour drops out.", "One: The factor 1: that colour counts whole.",
    "DstColor: Times the colour already in the target.", "SrcColor: Times the colour being drawn.",
    "OneMinusDstColor: Times 1 less the colour already in the target.",
    "SrcAlpha: Times the drawn colour's alpha; the usual factor of what is drawn.",
    "OneMinusSrcColor: Times 1 less the colour being drawn.", "DstAlpha: Times the alpha already in the target.",
    "OneMinusDstAlpha: Times 1 less the alpha already in the target.",
    "SrcAlphaSaturate: Times the smaller of the drawn alpha and 1 less the target's alpha; alpha itself times 1.",
    "OneMinusSrcAlpha: Times 1 less the drawn colour's alpha; the usual factor of what is already there.");

}  // namespace kiln
