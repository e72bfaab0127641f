#pragma once

#include "platform/scene/game_object.h"

namespace kiln {

class Copier;

/// Puts trees of objects together outside the scene, where no callback runs. Private to this library.
class TreeBuilder {
public:
    /// An object of a template, the last child of `parent` when there is one.
    static Ref<GameObject> NewTemplateNode(GameObject* parent, bool isRect);
    /// A copy that is in no place yet.
    static Ref<GameObject> Copy(GameObject& original);
    static Handle<GameObject> Instantiate(GameObject& original, const Handle<Transform>& parent,
                                          bool keepWorldPlacement);

private:
    /// A component of the original and its copy.
    using Pair = std::pair<Component*, Component*>;
    using Pairs = std::vector<Pair, PoolAllocator<Pair>>;

    static Ref<GameObject> CopyStructure(const GameObject& original, Copier& copier, Pairs& components);
};

}  // namespace kiln
