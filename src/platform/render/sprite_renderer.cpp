/*
 * Draws a sprite as one textured rectangle, whose mesh is kept between frames and rebuilt only
 * when the sprite, the colour or the mirroring changes. A mask takes the same path, but first
 * turns its draw into one that writes the stencil in place of colour.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/reflect/class.h"
#include "platform/render/sorting_layers.h"

namespace kiln {

void SpriteRenderer::AddDraws(DrawList& list, Draw& draw) {
    if (!sprite) return;
    const Look look{sprite, color, {flipX ? -1 : 1, flipY ? -1 : 1}};
    // Stores the new look and compares the old one in a single step, so the next call sees what
    // the mesh now holds.
    if (std::exchange(m_Built, look) != look) {
        const Rect bounds = sprite->Bounds();
        m_Mesh->Clear();
        // The pivot is at the origin, so multiplying by -1 mirrors around it: a corner at x = -1
        // moves to 1 and keeps its texture coordinate.
        m_Mesh->AddRect(Rect::FromCorners(bounds.Min() * look.mirror, bounds.Max() * look.mirror), sprite->OuterUv(),
                        Color32::From(color));
    }
    draw.mesh = m_Mesh;
    draw.texture = sprite->GetTexture();
    list.Add(draw);
}

void SpriteMask::AddDraws(DrawList& list, Draw& draw) {
    // Ahead of everything that it may mask.
    list.Begin({SortingLayer::Layers().front().id, INT32_MIN});
    // The write mask confines the change to the mask's own bit; other stencil bits keep their
    // values.
    draw.stencil = {.pass = StencilState::Operation::Replace, .reference = kSpriteMaskBit, .writeMask = kSpriteMaskBit};
    draw.writesColor = false;
    // Without this the sprite's whole rectangle would be marked, its transparent parts too.
    draw.discardsTransparent = true;
    SpriteRenderer::AddDraws(list, draw);
}

void SpriteRenderer::Describe(Class<SpriteRenderer>& type) {
    type.Summary("Draws a sprite around its pivot, at its size in units.")
        .StoredField("sprite", &SpriteRenderer::sprite)
        .Doc("The `Sprite` that it draws; nil draws nothing.")
        .StoredField("color", &SpriteRenderer::color)
        .Doc("The `Color` that tints the sprite.")
        .StoredField("flipX", &SpriteRenderer::flipX)
        .Doc("Whether the sprite is mirrored left to right.")
        .StoredField("flipY", &SpriteRenderer::flipY)
        .Doc("Whether the sprite is mirrored top to bottom.");
}

KILN_CLASS(SpriteRenderer, Renderer);
KILN_CLASS(SpriteMask, SpriteRenderer);
KILN_SUMMARY(SpriteMask,
             "Shows nothing itself, but marks where its sprite is not transparent, for the renderers that have a mask "
             "interaction.");

}  // namespace kiln
