#pragma once

#include <string>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// Whether a renderer shows everywhere, or only inside or outside the `SpriteMask`s.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Draws its object for every camera that sees the object's layer, sorted among the canvases and other renderers.
class Renderer : public Behaviour, public DrawSource {
public:
    static void Describe(Class<Renderer>& type);

    int SortingLayerId() const;
    void SetSortingLayerId(int id);
    const std::string& SortingLayerName() const { return m_SortingLayerName; }
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    SpriteMaskInteraction MaskInteraction() const { return m_MaskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { m_MaskInteraction = interaction; }

    /// The material as it was given, which others may use too; without one, "Sprites/Default".
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// A material that only this renderer uses: the first call replaces the shared one by a copy.
    Ref<Material> OwnMaterial();
    /// Values that hold over the material's, for this renderer alone.
    PropertyBlock& Properties() { return m_Properties; }

protected:
    /// The stencil bit that sprite masks set. Canvas masks count up from the lowest.
    static constexpr uint8_t kSpriteMaskBit = 0x80;

    /// Adds the draws. `draw` comes with the object's matrix, the material, the properties and the mask state.
    virtual void AddDraws(DrawList& list, Draw& draw) = 0;

    void OnEnable() override { SetDrawing(true); }
    void OnDisable() override { SetDrawing(false); }

private:
    void Submit(DrawList& list) final;

    Ref<Material> m_Material;
    PropertyBlock m_Properties;
    std::string m_SortingLayerName = "Default";
    int m_SortingOrder = 0;
    SpriteMaskInteraction m_MaskInteraction = SpriteMaskInteraction::None;
    bool m_OwnsMaterial = false;
};

/// Draws a mesh.
class MeshRenderer : public Renderer {
public:
    static void Describe(Class<MeshRenderer>& type);

    Ref<Mesh> mesh;

protected:
    void AddDraws(DrawList& list, Draw& draw) override;
};

}  // namespace kiln
