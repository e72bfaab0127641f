#pragma once

#include "platform/toolkit/graphics/mesh_modifier.h"
#include "widgets/mesh_effects/mesh_effect_registry.h"

namespace zib {

/// Makes one of the toolkit's mesh effects a link of its graphic's chain while it is enabled. The class that derives
/// from this does its work in `RunModifyMesh`.
template <std::derived_from<kiln::MeshEffect> Base, int kPriority = 1>
class ChainedMeshEffect : public Base, public ZKVD::UI::IMeshEffectController {
public:
    int Priority() const final { return kPriority; }
    void SetPriority(int) final {}
    int ComponentIndex() const final { return m_ComponentIndex; }
    void SetComponentIndex(int index) final { m_ComponentIndex = index; }

    void ModifyMesh(kiln::VertexHelper& vh) final { Registry().RunModifyMesh(m_Graphic, this, vh); }

protected:
    template <class T>
    static void DescribeLink(kiln::Class<T>& type) {
        type.Property("Priority", &ChainedMeshEffect::Priority, &ChainedMeshEffect::SetPriority)
            .Doc(
                "The link's rank in its graphic's chain: 2 runs ahead of the others, as a gradient before an outline; "
                "setting it changes nothing.")
            .Property("ComponentIndex", &ChainedMeshEffect::ComponentIndex, &ChainedMeshEffect::SetComponentIndex)
            .Doc("The link's place among its object's mesh effects when it registered.");
    }

    void OnEnable() override {
        Base::OnEnable();
        m_Graphic = this->GetGraphic();
        Registry().RegisterModifyMesh(m_Graphic, this);
    }

    void OnDisable() override {
        Base::OnDisable();
        Registry().UnRegisterModifyMesh(std::exchange(m_Graphic, nullptr), this);
    }

private:
    static ZKVD::UI::MeshEffectRegistry& Registry() { return ZKVD::UI::MeshEffectRegistry::Instance(); }

    kiln::Handle<kiln::Graphic> m_Graphic;  ///< Remembered, since it can no longer be found once it is destroyed.
    int m_ComponentIndex = 0;
};

}  // namespace zib
