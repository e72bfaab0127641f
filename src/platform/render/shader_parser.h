#pragma once

#include <span>
#include <string_view>

#include "platform/render/shader.h"

namespace kiln {

/// Takes the directives and the uniforms' defaults out of a shader's source, which leaves plain GLSL for each pass.
class ShaderParser {
public:
    /// As many as a program's variant key has bits.
    static constexpr size_t kMaxKeywords = 32;

    /// Throws `ContentError`, naming `file` and the line.
    static Ref<Shader> Parse(std::string_view source, std::string_view file);

private:
    using Words = std::span<const std::string_view>;

    void ReadLine(std::string_view line, size_t number);
    void ReadPragma(std::string_view name, Words arguments);
    void ReadUniform(std::string_view line);
    void Include(std::string_view name);
    /// The open pass; before the first, what all passes share.
    Shader::Pass& Current() { return m_Shader->m_Passes.empty() ? m_Common : m_Shader->m_Passes.back(); }
    /// The part of the open pass that is being read: its fragment step, or after "#pragma vertex" its vertex step.
    std::string& Target() { return m_InVertex ? Current().vertexSource : Current().source; }

    Ref<Shader> m_Shader = Make<Shader>();
    Shader::Pass m_Common;
    bool m_InVertex = false;
};

}  // namespace kiln
