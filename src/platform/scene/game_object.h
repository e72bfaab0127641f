#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/callback.h"
#include "platform/reflect/value.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace kiln {

/// The roots of the scene, or an object's children or components. Their storage is in `ScenePool`, beside the objects,
/// and goes back to it for the next object's list.
template <class T>
using SceneList = std::vector<Ref<T>, PoolAllocator<Ref<T>, &ScenePool>>;

/// A scene object's name, whose storage goes back to the pool for the next object's; every copy of a template has a
/// name of its own, ending in "(Clone)".
using SceneName = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

/// A node of the scene: a name, a transform, components and children. The scene owns it; hold it by `Handle`.
///
/// A template is a tree of these outside the scene: it is never active, and is owned by the `Ref` to its root.
///
/// Searches take a class, a base class or an interface. Those in parents and in children begin with the object itself;
/// children are searched depth first; without `includeInactive` they pass over other objects that are switched off.
class GameObject final : public Object {
public:
    static void Describe(Class<GameObject>& type);

    /// A new, active object in the scene.
    static Handle<GameObject> Create(std::string name = "GameObject", const Handle<Transform>& parent = {});

    /// Taken from `ScenePool`.
    static void* operator new(size_t size) { return ScenePool().Allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { ScenePool().Free(memory, size); }

    ~GameObject() override;

    std::string_view Name() const { return m_Name; }
    void SetName(std::string_view name) { m_Name = name; }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// See `Layers`.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    std::string ToString() const override { return std::string(m_Name) + " (GameObject)"; }
    /// The names from the top down to this object, joined by slashes.
    std::string Path() const;

    bool ActiveSelf() const { return m_ActiveSelf; }
    bool ActiveInHierarchy() const { return m_ActiveInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return m_IsTemplate; }

    Transform& GetTransform() const { return static_cast<Transform&>(*m_Components.front()); }
    /// Throws when the transform is a plain one.
    RectTransform& GetRectTransform() const;
    RectTransform* FindRectTransform() const;

    // Good until the hierarchy next changes: walk a copy when callbacks run meanwhile.
    GameObject* Parent() const { return m_Parent; }
    const SceneList<GameObject>& Children() const { return m_Children; }
    /// In the order of adding, the transform first.
    const SceneList<Component>& Components() const { return m_Components; }
    /// As `Transform::Find`.
    Handle<GameObject> FindChild(std::string_view path) const;

    /// Adds what the class requires first. Adding a `RectTransform` replaces the plain transform, whose handles follow.
    Handle<Component> AddComponent(const TypeInfo& type);

    template <class T>
    Handle<T> AddComponent() {
        if constexpr (std::is_base_of_v<Transform, T>) {
            return AddComponent(TypeOf<T>()).template As<T>();
        } else {
            const Ref<T> component = Make<T>();
            Attach(component);
            return component;
        }
    }

    template <class T>
    Handle<T> GetOrAddComponent() {
        const Handle<T> present = GetComponent<T>();
        return present ? present : AddComponent<T>();
    }

    template <class T>
    Handle<T> GetComponent() const {
        return dynamic_cast<T*>(FindFirst(Reach::Self, true, &Is<T>));
    }

    template <class T>
    Handle<T> GetComponentInParent(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindFirst(Reach::Parents, includeInactive, &Is<T>));
    }

    template <class T>
    Handle<T> GetComponentInChildren(bool includeInactive = false) const {
        return dynamic_cast<T*>(FindFirst(Reach::Children, includeInactive, &Is<T>));
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return FindAll<T>(Reach::Self, true);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInParent(bool includeInactive = false) const {
        return FindAll<T>(Reach::Parents, includeInactive);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return FindAll<T>(Reach::Children, includeInactive);
    }

    // The same by description. A null type, such as `TypeInfo::Find` gives for an unknown name, finds nothing.
    enum class Reach { Self, Parents, Children };
    Handle<Component> FindComponent(const TypeInfo* type, Reach reach = Reach::Self,
                                    bool includeInactive = false) const;
    std::vector<Handle<Component>> FindComponents(const TypeInfo* type, Reach reach = Reach::Self,
                                                  bool includeInactive = false) const;

    /// Calls the described method on every behaviour here that has it. False when none has. An exception thrown by
    /// one is logged, and the others still have the call.
    bool SendMessage(std::string_view method, Arguments arguments = {});

private:
    friend class Component;
    friend class RectTransform;
    friend class Transform;
    friend class TreeBuilder;
    friend class World;
    template <class T, class... Args>
    friend Ref<T> Make(Args&&... args);

    /// What a search is after: a C++ type or a described one.
    struct Filter {
        Filter(bool (*test)(const Component&)) : test(test) {}
        Filter(const TypeInfo* type) : type(type) {}
        bool Accepts(const Component& component) const;

        bool (*test)(const Component&) = nullptr;
        const TypeInfo* type = nullptr;
    };

    GameObject(std::string_view name, bool isRect);

    template <class T>
    static bool Is(const Component& component) {
        return dynamic_cast<const T*>(&component) != nullptr;
    }

    template <class T>
    std::vector<Handle<T>> FindAll(Reach reach, bool includeInactive) const {
        std::vector<Component*> found;
        Search(reach, includeInactive, &Is<T>, &found);
        std::vector<Handle<T>> handles;
        handles.reserve(found.size());
        for (Component* component : found) handles.emplace_back(dynamic_cast<T*>(component));
        return handles;
    }

    Component* FindFirst(Reach reach, bool includeInactive, Filter filter) const {
        return Search(reach, includeInactive, filter, nullptr);
    }

    /// Adds every match to `all`; without `all`, returns the first.
    Component* Search(Reach reach, bool includeInactive, Filter filter, std::vector<Component*>* all) const;
    template <class T>
    static void DescribeSearches(Class<T>& type);

    void Attach(const Ref<Component>& component);
    void RemoveComponent(Component& component);
    void BecomeRect();

    SceneList<GameObject>* Siblings() const;
    int SiblingIndex() const;
    void MoveAmongSiblings(int index);
    bool MayMoveTo(const GameObject* parent) const;
    void Unlink();
    /// Moves the object without any callback, and returns its old parent.
    GameObject* Relink(GameObject* parent);
    void AnnounceNewParent(GameObject* oldParent);
    void MarkWorldStale();

    using BehaviourList = SmallList<Behaviour*, 64>;
    void CollectBehaviours(BehaviourList& list, bool withDescendants) const;
    void Notify(void (Behaviour::*callback)(), bool withDescendants = false);
    /// Brings the activity of this tree up to date, and sends the callbacks for what changed.
    void RefreshActivity();
    void SpreadActivity(BehaviourList& changed);
    void TearDown() override;
    void BuryTree();

    SceneName m_Name;
    std::string m_Tag = "Untagged";
    std::string m_Scene;  ///< Of a root. Empty when it outlives scenes.
    GameObject* m_Parent = nullptr;
    SceneList<GameObject> m_Children;
    SceneList<Component> m_Components;
    Placement m_Placement;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsTemplate = false;
    bool m_Dying = false;
};

/// Copies a template or a scene object, with all below it, into the scene; references within it follow to the copies.
/// The copy's name ends in "(Clone)". It keeps the original's local placement under `parent`, or else its world one.
Handle<GameObject> Instantiate(GameObject& original, const Handle<Transform>& parent = {},
                               bool keepWorldPlacement = false);

/// Copies the object of a component, as above, and answers the copy's component in the same place.
template <class T>
    requires std::is_base_of_v<Component, T>
Handle<T> Instantiate(T& original, const Handle<Transform>& parent = {}, bool keepWorldPlacement = false) {
    const auto& components = original.GetGameObject().Components();
    const auto place = std::ranges::find(components, &original) - components.begin();
    const Handle<GameObject> copy = Instantiate(original.GetGameObject(), parent, keepWorldPlacement);
    if (!copy) return nullptr;
    return copy->Components()[static_cast<size_t>(place)].template As<T>();
}

/// The scene object itself, or that of a component. Null for anything else, and for what is not live.
GameObject* GameObjectOf(const Reference& object);

template <class T>
Handle<T> Component::GetComponent() const {
    return GetGameObject().GetComponent<T>();
}

template <class T>
Handle<T> Component::GetComponentInParent(bool includeInactive) const {
    return GetGameObject().GetComponentInParent<T>(includeInactive);
}

template <class T>
Handle<T> Component::GetComponentInChildren(bool includeInactive) const {
    return GetGameObject().GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<Handle<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return GetGameObject().GetComponentsInChildren<T>(includeInactive);
}

}  // namespace kiln
