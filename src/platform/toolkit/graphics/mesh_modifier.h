#pragma once

#include "platform/toolkit/graphics/graphic.h"

namespace kiln {

/// Changes the mesh of the graphic on its object, after each rebuild and in component order, while it is enabled.
class IMeshModifier {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

protected:
    ~IMeshModifier() = default;
};

/// Replaces the material with which the graphic on its object is drawn, in component order, while it is enabled. Call
/// the graphic's `SetMaterialDirty` when the answer changes.
class IMaterialModifier {
public:
    virtual Ref<Material> GetModifiedMaterial(const Ref<Material>& material) = 0;

protected:
    ~IMaterialModifier() = default;
};

/// A mesh modifier that has its graphic rebuilt when it is switched on or off.
class MeshEffect : public Behaviour, public IMeshModifier {
public:
    /// Null when the object has none.
    Handle<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

    void SetVerticesDirty() const;

    /// Sets a field on which the mesh depends.
    template <class T>
    void ChangeMesh(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value) SetVerticesDirty();
    }
};

}  // namespace kiln
