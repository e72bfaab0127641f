#pragma once

#include "platform/base/signal.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/toolkit/canvas/canvas_element.h"
#include "platform/toolkit/graphics/vertex_helper.h"

namespace kiln {

/// Something that a canvas draws, masks clip and the pointer can hit. An object shows one graphic at most.
///
/// A change only marks the graphic; its mesh and material are rebuilt once, in the `Layout` stage. Moving, fading and
/// writing to the material rebuild nothing.
class Graphic : public CanvasElement {
public:
    static void Describe(Class<Graphic>& type);

    /// Rebuilds the graphics that are marked. False when there were none.
    static bool RebuildPending();
    /// The meshes that have been built since the start.
    static uint64_t MeshRebuildCount();

    Color GetColor() const { return m_Color; }
    virtual void SetColor(Color color) { ChangeMesh(m_Color, color); }
    void SetAlpha(float alpha) { SetColor(m_Color.WithAlpha(alpha)); }
    /// Multiplies the finished mesh's colours. Controls show their state with it.
    Color Tint() const { return m_Tint; }
    /// Gets there over that many unscaled seconds.
    void SetTint(Color tint, float duration = 0);

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// Whether the masks above it apply.
    bool Maskable() const { return m_Maskable; }
    void SetMaskable(bool maskable);

    /// The material that was set, or else the default one. Destroyed, not null, once it has been unloaded.
    Ref<Material> GetMaterial() const { return HasOwnMaterial() ? m_Material : DefaultMaterial(); }
    /// Null for the default.
    virtual void SetMaterial(Ref<Material> material);
    bool HasOwnMaterial() const { return !m_Material.IsNull(); }
    virtual Ref<Material> DefaultMaterial() const;
    /// `GetMaterial` after every `IMaterialModifier` on the object.
    Ref<Material> MaterialForRendering();
    /// Takes the place of the material's "_MainTex", unless it is null.
    virtual Handle<Texture> MainTexture() const { return {}; }

    /// The nearest canvas; null when there is none.
    Handle<Canvas> GetCanvas() const;
    /// Gives the rectangle the size of what it shows.
    virtual void SetNativeSize() {}

    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    void SetLayoutDirty();
    void SetAllDirty();
    /// As of the last rebuild.
    const VertexHelper& BuiltMesh() const { return m_Mesh; }

    /// The last word on a screen point that lies in the rectangle, whatever the mesh. It concerns this graphic alone;
    /// an `IRaycastFilter` also covers the objects below. The camera is null in an overlay.
    virtual bool HitTest(Vector2 /*screenPoint*/, const Camera* /*camera*/) { return true; }

    /// Raised by `SetMaterialDirty` while the graphic is enabled.
    Signal<> onMaterialDirty;

protected:
    /// Fills the empty `mesh`; by default with the rectangle. The object's `IMeshModifier`s follow.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    /// The graphic has come under another canvas, or that canvas has another scale.
    virtual void OnCanvasChanged() {}

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnRectChanged() override;

    /// Sets a field on which the mesh depends.
    template <class T>
    void ChangeMesh(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
    }

    /// Sets a field on which the preferred size depends as well.
    template <class T>
    void ChangeShape(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return;
        field = value;
        SetVerticesDirty();
        SetLayoutDirty();
    }

    /// Gives up any stretching between the anchors, and takes that size.
    void SetFixedSize(Vector2 size);

private:
    friend class Canvas;
    friend class CanvasBatch;
    friend class TintFades;

    void ListIn(CanvasParts& parts) final;
    bool ShapesDrawing() const final { return false; }
    void Enqueue();
    void Rebuild();
    void RebuildMesh();

    Color m_Color = Color::White();
    Color m_Tint = Color::White();
    Ref<Material> m_Material;
    bool m_RaycastTarget = true;
    bool m_Maskable = true;

    bool m_VerticesDirty = false;
    bool m_MaterialDirty = false;
    bool m_Queued = false;
    VertexHelper m_Mesh;
    uint64_t m_MeshStamp = 0;  ///< No two meshes ever have the same; 0 while there is none.
    Ref<Material> m_DrawnMaterial;
    Handle<Texture> m_DrawnTexture;
};

}  // namespace kiln
