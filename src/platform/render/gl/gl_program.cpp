/*
 * Turns a pass of a shader into a linked OpenGL program and feeds it the values of a draw.
 * Programs are cached in the shader's `m_Gpu`, keyed by pass, a bit mask of enabled keywords and
 * the cutting flag, so a combination is compiled at its first lookup. Linking is followed by a
 * walk over the active uniforms that records their locations, and `Use` later goes through those
 * records without looking up a name. A program that fails to link stays cached and refuses its
 * draws.
 */
#include "platform/render/gl/gl_program.h"

#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "platform/base/builtin.h"
#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/render/gl/gl_texture.h"

namespace kiln {
namespace {

constexpr float kFar = 1e30f;
constexpr Rect kEverywhere{-kFar, -kFar, 2 * kFar, 2 * kFar};
constexpr float kFaintestAlpha = 0.001f;
constexpr GLsizei kLongestText = 2048;

// A map keeps its entries in place when more are added, so the references that `Of` hands out
// outlast later compilations. The complaint flag is shared by the shader's variants: the first
// failure is logged and the rest are silent.
struct Variants final : GpuObject {
    std::map<std::tuple<size_t, uint32_t, bool>, GlProgram> byPassKeywordsAndCutting;
    bool hasComplained = false;
};

/// One of the texts that OpenGL hands out about an object.
std::string TextOf(void (*get)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
    GLchar text[kLongestText] = {};
    get(object, kLongestText, nullptr, text);
    return std::string(Trim(text));
}

std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* const text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It goes with the program.
    glDeleteShader(shader);
    // The shader is still attached, so its log can be read after the delete above. The compile
    // status is not asked for; a failed compile shows when the program does not link.
    return TextOf(glGetShaderInfoLog, shader);
}

void SetUniform(GLint location, GLenum type, Vector4 value) {
    switch (type) {
        case GL_FLOAT: return glUniform1f(location, value.x);
        case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
        case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
        case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
        // A value arrives as four floats whatever the uniform's type. Integers and booleans take
        // the truncated x, and types outside this list are left unset.
        case GL_INT:
        case GL_BOOL: return glUniform1i(location, Truncate(value.x));
    }
}

void SetPair(GLint location, Vector2 first, Vector2 second) {
    glUniform4f(location, first.x, first.y, second.x, second.y);
}

}  // namespace

Vector4 ValueFor(const Draw& draw, PropertyId id) {
    const Vector4* const own = draw.properties ? draw.properties->FindVector(id) : nullptr;
    return own ? *own : draw.material->GetVector(id);
}

// Relies on `Of` having put a `Variants` into `m_Gpu` beforehand, since the failure path casts to
// it.
GlProgram::GlProgram(const Shader& shader, size_t pass, uint32_t keywords, bool cuts)
    : m_Program([](GLsizei, GLuint* name) { *name = glCreateProgram(); },
                [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }) {
    std::string defines;
    // Bit n of the mask stands for keyword n, counted from 0: with three keywords, a mask of 5
    // (binary 101) defines the first and the third. `Of` builds the mask in the same order.
    for (size_t bit = 0; bit < shader.Keywords().size(); ++bit) {
        if (keywords >> bit & 1) defines += Format("#define {0} 1\n", shader.Keywords()[bit]);
    }
    std::string source(*BuiltinFile::Find("glsl/fragment.glsl"));
    // Right after the version, which must come first.
    if (cuts) source.insert(source.find('\n') + 1, "#define KILN_CUTS 1\n");
    std::string vertex(*BuiltinFile::Find("glsl/vertex.glsl"));
    const std::string& ownVertex = shader.Passes()[pass].vertexSource;
    if (!ownVertex.empty()) {
        vertex.insert(vertex.find('\n') + 1, "#define KILN_VERTEX 1\n" + defines);
        vertex += "#line 1\n" + ownVertex;
    }
    const std::string complaints = Build(source + defines + "#line 1\n" + shader.Passes()[pass].source, vertex);
    if (m_IsUsable) {
        FindInputs(shader);
    } else if (!std::exchange(static_cast<Variants&>(*shader.m_Gpu).hasComplained, true)) {
        Log::Error("The shader \"{0}\" does not compile: {1}", shader.Name(), complaints);
    }
}

const GlProgram& GlProgram::Of(const Material& material, size_t pass, bool cuts) {
    const Shader& shader = *material.GetShader();
    uint32_t keywords = 0;
    for (size_t bit = 0; bit < shader.Keywords().size(); ++bit) {
        keywords |= uint32_t{material.IsKeywordEnabled(shader.Keywords()[bit])} << bit;
    }
    if (!shader.m_Gpu) shader.m_Gpu = std::make_unique<Variants>();
    auto& programs = static_cast<Variants&>(*shader.m_Gpu).byPassKeywordsAndCutting;
    // `try_emplace` compiles nothing when the key is already there. Otherwise it constructs the
    // program inside the map, as it must, because a `GlName` cannot be copied.
    return programs.try_emplace({pass, keywords, cuts}, shader, pass, keywords, cuts).first->second;
}

std::string GlProgram::Build(const std::string& fragmentSource, const std::string& vertexSource) {
    const std::string vertexComplaints = Attach(m_Program, GL_VERTEX_SHADER, vertexSource);
    const std::string fragmentComplaints = Attach(m_Program, GL_FRAGMENT_SHADER, fragmentSource);
    const std::string complaints = vertexComplaints.empty() ? fragmentComplaints : vertexComplaints;
    glLinkProgram(m_Program);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    m_IsUsable = linked == GL_TRUE;
    // Deleted already, the shaders live on, with all that their compiler kept, until they leave the program; a linked
    // program no longer needs them.
    GLuint shaders[2] = {};
    GLsizei attached = 0;
    glGetAttachedShaders(m_Program, std::size(shaders), &attached, shaders);
    for (GLsizei i = 0; i < attached; ++i) glDetachShader(m_Program, shaders[i]);
    return complaints.empty() ? TextOf(glGetProgramInfoLog, m_Program) : complaints;
}

void GlProgram::FindInputs(const Shader& shader) {
    m_Model = LocationOf("u_model");
    m_ViewProjection = LocationOf("u_viewProjection");
    m_Clip = LocationOf("u_clip");
    m_LeastAlpha = LocationOf("u_leastAlpha");
    m_Time = LocationOf("u_time");

    GLint count = 0;
    glGetProgramiv(m_Program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLchar text[kLongestText] = {};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(m_Program, index, kLongestText, nullptr, &elements, &type, text);
        const std::string name = text;
        // Samplers are kept whatever the defaults say, while vectors and matrices need a default
        // in the shader. The built-in inputs above thus stay out of the lists unless a default
        // shares their name. A companion that the program does not use gets location -1, and
        // OpenGL ignores a value set there.
        if (type == GL_SAMPLER_2D) {
            m_Samplers.push_back({name, LocationOf(name), LocationOf(name + "_ST"), LocationOf(name + "_TexelSize")});
        } else if (type == GL_FLOAT_MAT4 && shader.Defaults().FindMatrix(name)) {
            m_Matrices.push_back({name, LocationOf(name)});
        } else if (shader.Defaults().FindVector(name)) {
            m_Uniforms.push_back({name, LocationOf(name), type});
        }
    }
}

bool GlProgram::Use(const Draw& draw, const Matrix4& viewProjection, const Texture* target) const {
    if (!m_IsUsable) return false;
    glUseProgram(m_Program);
    glUniformMatrix4fv(m_Model, 1, GL_FALSE, glm::value_ptr(draw.model));
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Rect clip = draw.clip.value_or(kEverywhere);
    SetPair(m_Clip, clip.Min(), clip.Max());
    glUniform1f(m_LeastAlpha, draw.discardsTransparent ? kFaintestAlpha : -kFar);
    glUniform1f(m_Time, Time::Now());
    for (const auto& [id, location, type] : m_Uniforms) SetUniform(location, type, ValueFor(draw, id));
    for (const auto& [id, location] : m_Matrices) {
        const Matrix4* const own = draw.properties ? draw.properties->FindMatrix(id) : nullptr;
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(own ? *own : draw.material->GetMatrix(id)));
    }
    return BindTextures(draw, target);
}

bool GlProgram::BindTextures(const Draw& draw, const Texture* target) const {
    for (GLint unit = 0; const Sampler& sampler : m_Samplers) {
        const PropertyBlock::TextureSlot* slot = draw.properties ? draw.properties->FindTexture(sampler.id) : nullptr;
        if (!slot) slot = draw.material->FindTexture(sampler.id);
        Handle<Texture> texture = slot ? slot->texture : nullptr;
        // The draw's own texture beats its properties, and these beat the material. The scale and
        // offset set below still come from the slot, even when the texture itself has been
        // replaced.
        if (sampler.id == PropertyId::MainTexture() && !draw.texture.IsNull()) texture = draw.texture;
        // Sampling what is being drawn into has no defined result.
        if (texture.IsNull() || texture == target) texture = Texture2D::White();
        if (!texture) return false;

        // `GlTexture::Bind` works on the active unit, so the unit is chosen first. Units are dealt
        // out from 0 in the order of the samplers.
        glActiveTexture(GL_TEXTURE0 + unit);
        GlTexture::Bind(*texture);
        glUniform1i(sampler.location, unit++);
        SetPair(sampler.placement, slot ? slot->scale : Vector2(1), slot ? slot->offset : Vector2());
        SetPair(sampler.texelSize, texture->TexelSize(), texture->Size());
    }
    return true;
}

}  // namespace kiln
