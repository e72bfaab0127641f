#pragma once

#include <optional>
#include <string>

#include "platform/render/draw_list.h"

namespace kiln {

/// A rectangle of a render texture or of the window, while it is being drawn into: making the next one ends this one's
/// turn. It is all that the rest of the library sees of OpenGL.
class GlTarget {
public:
    /// Opens the graphics device when it is not open. Without a viewport it is the whole texture. With a scissor,
    /// nothing outside it is touched, clears included.
    explicit GlTarget(const RenderTexture& texture, std::optional<Rect> viewport = {},
                      std::optional<Rect> scissor = {});
    /// The window's buffer of `size`, which shows at the next swap.
    static GlTarget Window(Vector2 size, std::optional<Rect> viewport = {}, std::optional<Rect> scissor = {});
    /// Whether the window's buffer has the stencil that masks need, so that it can be drawn into as a render texture
    /// is.
    static bool WindowHasStencil();
    /// How many frames shown ago the window's buffer, which the next frame draws into, got its picture: 1 for the last
    /// one, 0 for none. Where the driver does not tell, the buffer is asked at the first call to keep its picture
    /// through a swap, which makes it 1; empty when it cannot, and the buffer then holds nothing to go on.
    static std::optional<int> WindowBufferAge();

    void Clear(Color color) const;
    void ClearStencil() const;
    /// Draws one pass of the material's shader, or all of them in turn.
    void Execute(const Draw& draw, const Matrix4& viewProjection, std::optional<int> onlyPass = {}) const;

    // These take the whole texture, and not the window.
    Ref<Texture2D> Read() const;
    void CopyToWindow(glm::ivec2 windowSize) const;

    static int64_t DrawCallCount();
    static int64_t BytesRead();
    static std::string DeviceName();

private:
    GlTarget(const RenderTexture* texture, Vector2 size, std::optional<Rect> viewport, std::optional<Rect> scissor);

    const RenderTexture& Texture() const;
    /// In pixels of the target.
    struct Area {
        glm::ivec2 min;
        glm::ivec2 max;
    };

    /// Limits drawing to `area`, or lets it go everywhere.
    static void Scissor(const std::optional<Area>& area);

    const RenderTexture* m_Texture;  ///< Null for the window.
    glm::ivec2 m_Corner;
    glm::ivec2 m_Size;
    std::optional<Area> m_Scissor;
    bool m_IsWhole;
};

}  // namespace kiln
