#pragma once

#include <optional>

#include "platform/render/gl/gl_name.h"
#include "platform/render/texture.h"

namespace kiln {

/// A texture on the graphics device.
class GlTexture final : public GpuObject {
public:
    /// Brings it up to date and binds it to the active texture unit.
    static void Bind(const Texture& texture);
    /// Makes it what is drawn into and read from.
    static void BindAsTarget(const RenderTexture& texture);
    /// The texels sent to the graphics device since the start.
    static int64_t BytesUploaded() { return s_BytesUploaded; }

private:
    static GlTexture& Of(const Texture& texture);

    void Upload(const Texture2D& texture);
    void UpdateSampling(const Texture& texture);
    void AttachFramebuffer(int width, int height);

    GlName m_Texture{glGenTextures, glDeleteTextures};
    std::optional<GlName> m_Framebuffer;
    std::optional<GlName> m_Stencil;
    std::optional<std::pair<FilterMode, TextureWrapMode>> m_Sampling;
    uint64_t m_Version = 0;
    glm::ivec2 m_UploadedSize{0, 0};

    static inline int64_t s_BytesUploaded = 0;
};

}  // namespace kiln
