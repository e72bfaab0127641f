/*
 * Keeps OpenGL textures in step with the textures they mirror, doing the work when one is bound.
 * `m_Version` tells what is due: for a `Texture2D` it is the version last uploaded, while for a
 * render texture it goes from 0 to 1 once storage, stencil and framebuffer exist, whether it is
 * sampled or drawn into first. Upload and sampling calls act on the bound texture, so binding
 * precedes them.
 */
#include "platform/render/gl/gl_texture.h"

namespace kiln {
namespace {

GLint WrapOf(TextureWrapMode mode) {
    switch (mode) {
        case TextureWrapMode::Repeat: return GL_REPEAT;
        case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
        default: return GL_CLAMP_TO_EDGE;
    }
}

}  // namespace

GlTexture& GlTexture::Of(const Texture& texture) {
    if (!texture.m_Gpu) texture.m_Gpu = std::make_unique<GlTexture>();
    return static_cast<GlTexture&>(*texture.m_Gpu);
}

void GlTexture::Bind(const Texture& texture) {
    GlTexture& self = Of(texture);
    glBindTexture(GL_TEXTURE_2D, self.m_Texture);
    if (const auto* const picture = dynamic_cast<const Texture2D*>(&texture)) self.Upload(*picture);
    self.UpdateSampling(texture);
    // After the upload a `Texture2D` has its own version here, which must not be 0, or it would be
    // taken for an undrawn render texture.
    if (self.m_Version != 0) return;

    // A render texture that nothing has been drawn into yet.
    GLint target = 0;
    // Attaching binds a new framebuffer, and this can happen while a draw into another target is
    // being set up, so the old binding is put back.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    self.AttachFramebuffer(texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void GlTexture::BindAsTarget(const RenderTexture& texture) {
    GlTexture& self = Of(texture);
    if (!self.m_Framebuffer) self.AttachFramebuffer(texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, *self.m_Framebuffer);
}

void GlTexture::Upload(const Texture2D& texture) {
    const bool isStale = std::exchange(m_Version, texture.m_Version) != texture.m_Version;
    if (isStale && !texture.m_Texels.empty()) {
        const bool isAlpha = texture.Format() == TextureFormat::Alpha8;
        const bool isPacked = texture.Format() == TextureFormat::RGBA4444;
        const GLint stored = isAlpha ? GL_R8 : isPacked ? GL_RGBA4 : GL_RGBA8;
        const GLenum format = isAlpha ? GL_RED : GL_RGBA;
        const GLenum type = isPacked ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE;
        const glm::ivec2 size(texture.Width(), texture.Height());
        // Takes the changed rows and leaves an empty range, its first row past its last. For rows
        // 4 to 6 of a 256 by 256 RGBA8 picture, the stride is 1024, the offset 4096, and 3072
        // bytes are sent.
        const auto [first, last] = std::exchange(texture.m_ChangedRows, {Texture::kMaxSize, 0});
        glPixelStorei(GL_UNPACK_ALIGNMENT, isPacked ? 2 : 1);
        if (std::exchange(m_UploadedSize, size) == size && first <= last && last < size.y) {
            // Only the rows that were written.
            const size_t stride = texture.m_Texels.size() / static_cast<size_t>(size.y);
            const size_t offset = stride * static_cast<size_t>(first);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, last - first + 1, format, type,
                            texture.m_Texels.data() + offset);
            s_BytesUploaded += static_cast<int64_t>(stride) * (last - first + 1);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, stored, size.x, size.y, 0, format, type, texture.m_Texels.data());
            s_BytesUploaded += static_cast<int64_t>(texture.m_Texels.size());
        }
        // Sampling an alpha picture yields white with the stored byte as its alpha.
        if (isAlpha) {
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
                glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
            }
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
        }
    }
    if (!texture.IsReadable()) texture.m_Texels = std::vector<uint8_t>();
}

void GlTexture::UpdateSampling(const Texture& texture) {
    const std::pair sampling(texture.filterMode, texture.wrapMode);
    // `m_Sampling` starts empty, so the first call sets the filters. It has to: OpenGL's default
    // minifying filter expects mipmaps, and there is one level here.
    if (std::exchange(m_Sampling, sampling) == sampling) return;
    const GLint filter = texture.filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapOf(texture.wrapMode));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapOf(texture.wrapMode));
}

void GlTexture::AttachFramebuffer(int width, int height) {
    m_Version = 1;
    glBindTexture(GL_TEXTURE_2D, m_Texture);
    // This storage cannot be resized or set a second time, so the size at first use is final.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, m_Stencil.emplace(glGenRenderbuffers, glDeleteRenderbuffers));
    // Only masks need more than colour, and nothing tests depth: a byte for the stencil, where depth would take three.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.emplace(glGenFramebuffers, glDeleteFramebuffers));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *m_Stencil);

    constexpr GLfloat kTransparent[4] = {};
    // The clear obeys the colour mask. `GlTarget::Execute` sets the mask for its draw after the
    // textures are bound, so opening it here does not carry over.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearBufferfv(GL_COLOR, 0, kTransparent);
}

}  // namespace kiln
