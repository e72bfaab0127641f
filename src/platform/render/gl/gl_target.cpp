/*
 * Draws into one framebuffer, a render texture's or the window's. Making a target binds the
 * framebuffer, viewport and scissor as global OpenGL state, and its later calls rely on that state
 * still standing, so they belong before the next target is made. A draw binds its mesh, then for
 * each pass the program with its values and textures, and after that sets blending, stencil and
 * colour mask for the draw call. Counters shared by all targets add up draw calls and bytes read.
 */
#include "platform/render/gl/gl_target.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/base/error.h"
#include "platform/device/window.h"
#include "platform/render/gl/gl_mesh.h"
#include "platform/render/gl/gl_program.h"
#include "platform/render/gl/gl_texture.h"

namespace kiln {
namespace {

// Each in the order of its enumeration.
constexpr GLenum kBlendFactors[] = {GL_ZERO,
                                    GL_ONE,
                                    GL_DST_COLOR,
                                    GL_SRC_COLOR,
                                    GL_ONE_MINUS_DST_COLOR,
                                    GL_SRC_ALPHA,
                                    GL_ONE_MINUS_SRC_COLOR,
                                    GL_DST_ALPHA,
                                    GL_ONE_MINUS_DST_ALPHA,
                                    GL_SRC_ALPHA_SATURATE,
                                    GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum kStencilTests[] = {GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL};
constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_REPLACE, GL_ZERO, GL_INCR, GL_DECR};

/// As many as a render texture's.
constexpr GLint kStencilBits = 8;

/// What the driver says of the picture in the window's buffer.
enum class BufferAge : uint8_t { Untold, Told, LastFrame };

int64_t s_DrawCalls = 0;
/// The window's surface, and what its driver says of it, found once for each window.
EGLSurface s_Window = EGL_NO_SURFACE;
BufferAge s_Kind = BufferAge::Untold;
int64_t s_BytesRead = 0;

// A factor without a property is fixed. Otherwise the property's x picks from the table, clamped
// to its 11 entries: 5 gives GL_SRC_ALPHA, 42 gives the last one, GL_ONE_MINUS_SRC_ALPHA, and -3
// the first, GL_ZERO.
GLenum FactorOf(const Shader::BlendFactor& factor, const Draw& draw) {
    const bool isFixed = factor.property == PropertyId();
    const int mode = isFixed ? static_cast<int>(factor.mode) : Truncate(ValueFor(draw, factor.property).x);
    return kBlendFactors[Clamp<int>(mode, 0, std::size(kBlendFactors) - 1)];
}

// With GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA, an alpha of 0.5 over an opaque 1 leaves 0.5 * 1 +
// 1 * 0.5 = 1. Weighted by itself it would leave 0.25 + 0.5 = 0.75.
void SetBlending(const Shader::Pass& pass, const Draw& draw) {
    const GLenum source = FactorOf(pass.sourceFactor, draw);
    const GLenum target = FactorOf(pass.targetFactor, draw);
    glEnable(GL_BLEND);
    // Alpha is not weighted by itself, or a translucent draw would cut a hole into an opaque texture.
    glBlendFuncSeparate(source, target, source == GL_SRC_ALPHA ? GL_ONE : source, target);
}

void SetStencil(const StencilState& stencil) {
    // With the test off, the stencil is not written either. The write mask of an earlier draw
    // stays set, which is why `ClearStencil` sets its own before it clears.
    if (stencil == StencilState()) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(kStencilTests[static_cast<size_t>(stencil.test)], stencil.reference, stencil.readMask);
    glStencilOp(GL_KEEP, GL_KEEP, kStencilOperations[static_cast<size_t>(stencil.pass)]);
    glStencilMask(stencil.writeMask);
}

void SetColorWrites(bool on) {
    glColorMask(on, on, on, on);
}

BufferAge FindBufferAge() {
    const EGLDisplay display = eglGetCurrentDisplay();
    if (display == EGL_NO_DISPLAY) return BufferAge::Untold;
    const char* const extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (extensions && std::string_view(extensions).find("EGL_EXT_buffer_age") != std::string_view::npos)
        return BufferAge::Told;
    // A buffer that keeps its picture through a swap always holds the last frame's.
    const EGLSurface window = eglGetCurrentSurface(EGL_DRAW);
    const bool keeps = eglSurfaceAttrib(display, window, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE;
    return keeps ? BufferAge::LastFrame : BufferAge::Untold;
}

}  // namespace

GlTarget::GlTarget(const RenderTexture& texture, std::optional<Rect> viewport, std::optional<Rect> scissor)
    : GlTarget(&texture, texture.Size(), viewport, scissor) {}

// Members are initialised in the order of their declaration, so `m_IsWhole` can read the corner
// and size before it. It reads the parameter `scissor`, because `m_Scissor` is filled later, in
// the body.
GlTarget::GlTarget(const RenderTexture* texture, Vector2 size, std::optional<Rect> viewport,
                   std::optional<Rect> scissor)
    : m_Texture(texture),
      m_Corner(viewport ? viewport->Min() : Vector2()),
      m_Size(viewport ? viewport->Size() : size),
      m_IsWhole(!scissor && m_Corner == glm::ivec2() && m_Size == glm::ivec2(size)) {
    Window::RequireContext();
    if (scissor) m_Scissor = Area{glm::ivec2(scissor->Min()), glm::ivec2(scissor->Max())};
    texture ? GlTexture::BindAsTarget(*texture) : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(m_Corner.x, m_Corner.y, m_Size.x, m_Size.y);
    Scissor(m_Scissor);
}

GlTarget GlTarget::Window(Vector2 size, std::optional<Rect> viewport, std::optional<Rect> scissor) {
    return GlTarget(nullptr, size, viewport, scissor);
}

void GlTarget::Scissor(const std::optional<Area>& area) {
    if (!area) return glDisable(GL_SCISSOR_TEST);
    // An area turned inside out, such as x from 50 to 40, becomes 0 wide and lets nothing through.
    // OpenGL rejects a negative size and would keep the previous rectangle.
    const glm::ivec2 size = glm::max(area->max - area->min, glm::ivec2());
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->min.x, area->min.y, size.x, size.y);
}

bool GlTarget::WindowHasStencil() {
    if (!Window::IsShown()) return false;
    // Takes the binding from the current target, whose turn ends here.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint bits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE, &bits);
    return bits >= kStencilBits;
}

std::optional<int> GlTarget::WindowBufferAge() {
    if (!Window::IsShown()) return std::nullopt;
    const EGLSurface window = eglGetCurrentSurface(EGL_DRAW);
    if (std::exchange(s_Window, window) != window) s_Kind = FindBufferAge();
    if (s_Kind == BufferAge::Untold) return std::nullopt;
    if (s_Kind == BufferAge::LastFrame) return 1;
    EGLint age = 0;
    if (!eglQuerySurface(eglGetCurrentDisplay(), window, EGL_BUFFER_AGE_EXT, &age)) return std::nullopt;
    return age;
}

const RenderTexture& GlTarget::Texture() const {
    if (!m_Texture) throw Error("the window's buffer cannot be read or copied");
    return *m_Texture;
}

void GlTarget::Clear(Color color) const {
    // A clear of the whole target is much the cheaper: a device may only note it, and fill nothing.
    if (!m_IsWhole) {
        // The viewport does not limit a clear, so the scissor stands in for it: a viewport from 0
        // to 100 and a scissor from 50 to 200 clear 50 to 100. If the two do not meet, the area
        // comes out inverted and `Scissor` makes it empty.
        Area area{m_Corner, m_Corner + m_Size};
        if (m_Scissor) area = {glm::max(area.min, m_Scissor->min), glm::min(area.max, m_Scissor->max)};
        Scissor(area);
    }
    // An earlier draw may have left the colour mask closed, and a clear obeys it.
    SetColorWrites(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    Scissor(m_Scissor);
    if (m_Texture) ++m_Texture->m_Version;
}

void GlTarget::ClearStencil() const {
    glStencilMask(StencilState().writeMask);
    glClear(GL_STENCIL_BUFFER_BIT);
}

void GlTarget::Execute(const Draw& draw, const Matrix4& viewProjection, std::optional<int> onlyPass) const {
    if (!draw.mesh || !draw.material || !draw.material->GetShader()) return;
    const size_t available = draw.mesh->Indices().size();
    if (draw.firstIndex >= available || !GlMesh::Bind(*draw.mesh)) return;
    // With 6 indices in the mesh, a draw of 10 from index 3 is cut to the 3 that remain.
    const auto count = static_cast<GLsizei>(std::min<size_t>(draw.indexCount, available - draw.firstIndex));
    const auto* const offset = reinterpret_cast<const void*>(draw.firstIndex * sizeof(Mesh::Index));

    const std::vector<Shader::Pass>& passes = draw.material->GetShader()->Passes();
    // A negative pass turns into a huge number in the cast and is refused too.
    if (onlyPass && static_cast<size_t>(*onlyPass) >= passes.size())
        throw RangeError("there is no pass {0}", *onlyPass);
    for (size_t index = 0; index < passes.size(); ++index) {
        if (onlyPass && std::cmp_not_equal(index, *onlyPass)) continue;
        // A pass whose program cannot be used is left out, and the others still run. Handing over
        // `m_Texture` lets the program replace a sampler that would read the target itself.
        if (!GlProgram::Of(draw, index).Use(draw, viewProjection, m_Texture)) continue;
        if (m_Texture) ++m_Texture->m_Version;
        SetBlending(passes[index], draw);
        SetStencil(draw.stencil);
        SetColorWrites(draw.writesColor);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
        ++s_DrawCalls;
    }
}

Ref<Texture2D> GlTarget::Read() const {
    Ref<Texture2D> picture = Make<Texture2D>(Texture().Width(), Texture().Height());
    // Waits for the device to finish drawing. At four bytes a texel the rows meet OpenGL's default
    // packing of 4, so there is no padding between them.
    glReadPixels(0, 0, picture->Width(), picture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture->Texels().data());
    s_BytesRead += static_cast<int64_t>(picture->Texels().size());
    return picture;
}

void GlTarget::CopyToWindow(glm::ivec2 windowSize) const {
    const RenderTexture& texture = Texture();
    const bool isStretched = Vector2(windowSize) != texture.Size();
    // The constructor bound the texture's framebuffer for both reading and drawing. Here the
    // drawing side alone moves to the window and stays there, so drawing into the texture again
    // takes a new target.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A copy is cut by the scissor too.
    Scissor({});
    SetColorWrites(true);
    glBlitFramebuffer(0, 0, texture.Width(), texture.Height(), 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT,
                      isStretched ? GL_LINEAR : GL_NEAREST);
}

int64_t GlTarget::DrawCallCount() {
    return s_DrawCalls;
}

int64_t GlTarget::BytesRead() {
    return s_BytesRead;
}

std::string GlTarget::DeviceName() {
    Window::RequireContext();
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

}  // namespace kiln
