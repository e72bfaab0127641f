#include "platform/render/renderer.h"

#include "platform/reflect/class.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_layers.h"

namespace kiln {

int Renderer::SortingLayerId() const {
    return SortingLayer::FromName(m_SortingLayerName).id;
}

void Renderer::SetSortingLayerId(int id) {
    m_SortingLayerName = SortingLayer::FromId(id).name;
}

void Renderer::SetSortingLayerName(const std::string& name) {
    m_SortingLayerName = SortingLayer::FromName(name).name;
}

Ref<Material> Renderer::SharedMaterial() const {
    return m_Material.IsNull() ? Material::Builtin("Sprites/Default") : m_Material;
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    m_Material = std::move(material);
    m_OwnsMaterial = false;
}

Ref<Material> Renderer::OwnMaterial() {
    if (const Ref<Material> shared = SharedMaterial(); shared && !std::exchange(m_OwnsMaterial, true)) {
        m_Material = shared->Copy();
    }
    return m_Material;
}

void Renderer::Submit(DrawList& list) {
    const Camera* const camera = list.GetCamera();
    if (!camera || !camera->Sees(GetGameObject().Layer())) return;

    Draw draw{.model = GetTransform().LocalToWorld(), .material = SharedMaterial(), .properties = &m_Properties};
    if (m_MaskInteraction != SpriteMaskInteraction::None) {
        const bool inside = m_MaskInteraction == SpriteMaskInteraction::VisibleInsideMask;
        draw.stencil = {.test = inside ? StencilState::Test::Equal : StencilState::Test::NotEqual,
                        .reference = kSpriteMaskBit,
                        .readMask = kSpriteMaskBit};
    }
    const int queue = draw.material ? draw.material->RenderQueue() : Material::kDefaultQueue;
    list.Begin({SortingLayerId(), m_SortingOrder, GetTransform().Position(), queue});
    AddDraws(list, draw);
}

void MeshRenderer::AddDraws(DrawList& list, Draw& draw) {
    draw.mesh = mesh;
    list.Add(draw);
}

void Renderer::Describe(Class<Renderer>& type) {
    type.Summary(
            "Draws its object for every camera that sees the object's layer, sorted among the canvases and other "
            "renderers.")
        .Stored("material", &Renderer::m_Material)
        .Property("material", &Renderer::OwnMaterial, &Renderer::SetSharedMaterial)
        .Doc("A material that only this renderer uses: the first call replaces the shared one by a copy.")
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Doc("The material as it was given, which others may use too; without one, \"Sprites/Default\".")
        .StoredProperty("sortingLayerName", &Renderer::m_SortingLayerName, &Renderer::SetSortingLayerName)
        .Doc("The name of the sorting layer that it is drawn in.")
        .Property("sortingLayerID", &Renderer::SortingLayerId, &Renderer::SetSortingLayerId)
        .Doc("The id of that sorting layer, from `SortingLayer.NameToID`.")
        .StoredField("sortingOrder", &Renderer::m_SortingOrder)
        .Doc("Its place within its sorting layer: a higher order draws over a lower one.")
        .StoredField("maskInteraction", &Renderer::m_MaskInteraction)
        .Doc("Whether it shows everywhere, or only inside or outside sprite masks: a `SpriteMaskInteraction`.");
}

void MeshRenderer::Describe(Class<MeshRenderer>& type) {
    type.Summary("Draws a mesh.")
        .StoredField("mesh", &MeshRenderer::mesh)
        .Doc("The `Mesh` that it draws; nil draws nothing.");
}

KILN_CLASS(Renderer, Behaviour);
KILN_CLASS(MeshRenderer, Renderer);
KILN_ENUM(SpriteMaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);
KILN_ENUM_SUMMARY(SpriteMaskInteraction,
                  "Whether a renderer shows everywhere, or only inside or outside the `SpriteMask`s.",
                  "None: Shown everywhere, whatever masks there are.",
                  "VisibleInsideMask: Shown only where a `SpriteMask` covers it.",
                  "VisibleOutsideMask: Shown only where no `SpriteMask` covers it.");

}  // namespace kiln
