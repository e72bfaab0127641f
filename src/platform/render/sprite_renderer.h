#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace kiln {

/// Draws a sprite around its pivot, at its size in units.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Class<SpriteRenderer>& type);

    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

protected:
    void AddDraws(DrawList& list, Draw& draw) override;

private:
    /// What the mesh was built from.
    struct Look {
        Handle<Sprite> sprite;
        Color color;
        Vector2 mirror;

        bool operator==(const Look&) const = default;
    };

    Ref<Mesh> m_Mesh = Make<Mesh>();
    Look m_Built;
};

/// Shows nothing itself, but marks where its sprite is not transparent, for the renderers that have a mask interaction.
class SpriteMask final : public SpriteRenderer {
private:
    void AddDraws(DrawList& list, Draw& draw) override;
};

}  // namespace kiln
