/*
 * Copies trees of game objects and links new template nodes, writing the objects' members
 * directly. Copy works in two passes over one Copier: CopyStructure creates and pairs objects and
 * components, then the components' fields are copied. Instantiate adds the scene side: it places
 * the copy in the world, settles its transform and wakes it last.
 */
#include "platform/scene/tree_builder.h"

#include "platform/reflect/content.h"
#include "platform/scene/world.h"

namespace kiln {
namespace {

bool IsSceneObject(const Object& object) {
    return dynamic_cast<const GameObject*>(&object) || dynamic_cast<const Component*>(&object);
}

}  // namespace

Ref<GameObject> TreeBuilder::NewTemplateNode(GameObject* parent, bool isRect) {
    auto node = Make<GameObject>("GameObject", isRect);
    node->m_IsTemplate = true;
    node->m_Parent = parent;
    if (parent) parent->m_Children.push_back(node);
    // The parent is linked first, because Refresh measures the anchors in the parent's rectangle.
    if (isRect) node->GetRectTransform().Refresh();
    return node;
}

Ref<GameObject> TreeBuilder::CopyStructure(const GameObject& original, Copier& copier, Pairs& components) {
    auto made = Make<GameObject>(original.m_Name, original.m_Placement.isRect);
    GameObject& copy = *made;
    copy.m_Tag = original.m_Tag;
    copy.m_Layer = original.m_Layer;
    copy.m_ActiveSelf = original.m_ActiveSelf;
    copy.m_Placement = original.m_Placement;
    // The copied matrix was computed under the original's parents, so it must be rebuilt.
    copy.m_Placement.worldIsStale = true;
    copier.Pair(original, copy);
    copier.Pair(original.GetTransform(), copy.GetTransform());

    copy.m_Components.reserve(original.m_Components.size());
    // Starts after the first component, the transform, which the new object has from its
    // construction and which is paired above. The transform must therefore stay at index 0.
    for (const Ref<Component>& source : std::span(original.m_Components).subspan(1)) {
        const Ref<Object> created = TypeInfo::Of(source).Create();
        Component& component = *copy.m_Components.emplace_back(static_cast<Component*>(created.Get()));
        component.m_Owner = &copy;
        copier.Pair(*source, component);
        components.emplace_back(source.Get(), &component);
    }
    copy.m_Children.reserve(original.m_Children.size());
    for (const Ref<GameObject>& child : original.m_Children) {
        copy.m_Children.emplace_back(CopyStructure(*child, copier, components))->m_Parent = &copy;
    }
    return made;
}

Ref<GameObject> TreeBuilder::Copy(GameObject& original) {
    Copier copier(&IsSceneObject);
    Pairs components;
    Ref<GameObject> copy = CopyStructure(original, copier, components);
    // Waits until the whole tree is paired, since a component of the root may refer to one of a
    // grandchild.
    for (const auto& [from, to] : components) copier.CopyFields(*from, *to);
    return copy;
}

Handle<GameObject> TreeBuilder::Instantiate(GameObject& original, const Handle<Transform>& parent,
                                            bool keepWorldPlacement) {
    GameObject* const parentObject = parent.IsNull() ? nullptr : &parent->GetGameObject();
    if (parentObject && parentObject->IsTemplate()) throw ArgumentError("a copy cannot be put into a template");
    const Ref<GameObject> copy = Copy(original);
    copy->m_Name += "(Clone)";
    // With the world placement kept, the copy starts as a root, where local and world values
    // agree; SetParent then converts them to the new parent's space.
    World::Place(*copy, keepWorldPlacement ? nullptr : parentObject);
    if (keepWorldPlacement) {
        // Switched off meanwhile, so that it wakes in its final place.
        const bool active = std::exchange(copy->m_ActiveSelf, false);
        Transform& transform = copy->GetTransform();
        transform.SetPosition(original.GetTransform().Position());
        transform.SetRotation(original.GetTransform().Rotation());
        transform.SetLocalScale(original.GetTransform().LossyScale());
        transform.SetParent(parent, true);
        copy->m_ActiveSelf = active;
    }
    World::Wake(*copy);
    return copy;
}

Handle<GameObject> Instantiate(GameObject& original, const Handle<Transform>& parent, bool keepWorldPlacement) {
    return TreeBuilder::Instantiate(original, parent, keepWorldPlacement);
}

}  // namespace kiln
