#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/property_block.h"

namespace kiln {

/// The numbers are those that a material's blend properties hold.
enum class BlendMode {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};

/// A GLSL fragment program of one or more passes; docs/content.md has the form. Each pass is compiled at its first
/// draw, for the keywords that are on. One that does not compile logs an error once and draws nothing.
///
/// Built in: "UI/Default", "UI/DistanceField", "Sprites/Default", "Particles/Alpha Blended", "Particles/Additive",
/// "Hidden/Copy", and every other library's builtin/shaders/*.shader.
class Shader final : public Asset {
public:
    /// A fixed factor, or the property that holds it.
    struct BlendFactor {
        BlendMode mode;
        PropertyId property;
    };

    struct Pass {
        std::string source;
        /// Defines `vec3 Vertex(vec3 position)`, which moves each vertex in the mesh's space; empty for none.
        std::string vertexSource;
        BlendFactor sourceFactor{BlendMode::SrcAlpha, {}};
        BlendFactor targetFactor{BlendMode::OneMinusSrcAlpha, {}};
    };

    static void Describe(Class<Shader>& type);

    /// From then on `Find` knows it by the name that it declares. Throws `ContentError`, naming `file`.
    static Ref<Shader> Parse(std::string_view source, std::string_view file);
    /// A shader that is loaded or built in; null when there is none of that name.
    static Ref<Shader> Find(std::string_view name);

    const std::vector<Pass>& Passes() const { return m_Passes; }
    /// The declared properties with their defaults.
    const PropertyBlock& Defaults() const { return m_Defaults; }
    const std::vector<std::string>& Keywords() const { return m_Keywords; }

private:
    friend class GlProgram;
    friend class ShaderParser;

    std::vector<Pass> m_Passes;
    PropertyBlock m_Defaults;
    std::vector<std::string> m_Keywords;
    mutable GpuCache m_Gpu;
};

}  // namespace kiln
