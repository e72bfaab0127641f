#pragma once

#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_name.h"

namespace kiln {

/// One pass of a shader, compiled for one set of keywords.
class GlProgram {
public:
    GlProgram(const Shader& shader, size_t pass, uint32_t keywords, bool cuts);

    /// For the keywords that are on in the material, which has a shader. Only a program that `cuts` clips to a
    /// rectangle and discards what is nearly transparent.
    static const GlProgram& Of(const Material& material, size_t pass, bool cuts);
    /// For what `draw` asks of it.
    static const GlProgram& Of(const Draw& draw, size_t pass) {
        return Of(*draw.material, pass, draw.clip || draw.discardsTransparent);
    }

    /// Makes it current, with the draw's values and textures. False when it did not compile or a texture is gone. The
    /// target is what is drawn into, null for the window.
    [[nodiscard]] bool Use(const Draw& draw, const Matrix4& viewProjection, const Texture* target) const;
    /// Whether what it draws changes with the time alone.
    bool ReadsTime() const { return m_Time >= 0; }

private:
    struct Uniform {
        PropertyId id;
        GLint location;
        GLenum type;
    };

    struct MatrixUniform {
        PropertyId id;
        GLint location;
    };

    /// With the locations of its companions NAME_ST and NAME_TexelSize.
    struct Sampler {
        PropertyId id;
        GLint location;
        GLint placement;
        GLint texelSize;
    };

    /// Returns the compiler's complaints, if any.
    std::string Build(const std::string& fragmentSource, const std::string& vertexSource);
    void FindInputs(const Shader& shader);
    GLint LocationOf(const std::string& name) const { return glGetUniformLocation(m_Program, name.c_str()); }
    bool BindTextures(const Draw& draw, const Texture* target) const;

    GlName m_Program;
    bool m_IsUsable = false;
    std::vector<Uniform> m_Uniforms;
    std::vector<MatrixUniform> m_Matrices;
    std::vector<Sampler> m_Samplers;
    GLint m_Model = -1;
    GLint m_ViewProjection = -1;
    GLint m_Clip = -1;
    GLint m_LeastAlpha = -1;
    GLint m_Time = -1;
};

/// The draw's own value for a property, or else its material's.
Vector4 ValueFor(const Draw& draw, PropertyId id);

}  // namespace kiln
