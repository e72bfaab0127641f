/*
 * Keeps the tree of scene objects: an object owns its children and components through `Ref` and
 * points to its parent with a bare pointer. Moves go through Unlink and Relink, which keep that
 * pointer and the sibling lists in step. A change of activity is first spread over the whole tree
 * and then told to the behaviours, so their callbacks see settled flags. Destruction marks the
 * tree as dying, retires its behaviours, unlinks the root and buries what is left. Searches from
 * C++ and from described types meet in one recursive walk.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"

namespace kiln {

GameObject::GameObject(std::string_view name, bool isRect) : m_Name(name) {
    m_Placement.isRect = isRect;
    // The transform takes the first place before anything else can be added, because GetTransform
    // casts the front component without a check.
    m_Components.push_back(isRect ? Ref<Component>(Make<RectTransform>()) : Ref<Component>(Make<Transform>()));
    m_Components.front()->m_Owner = this;
}

GameObject::~GameObject() {
    // A template that nobody destroyed ends here, and someone may still hold a part of it.
    for (const Ref<GameObject>& child : m_Children) {
        if (child) child->BuryTree();
    }
    for (const Ref<Component>& component : m_Components) {
        if (component) Bury(*component);
    }
}

Handle<GameObject> GameObject::Create(std::string name, const Handle<Transform>& parent) {
    GameObject* const parentObject = parent.IsNull() ? nullptr : &parent->GetGameObject();
    const auto object = Make<GameObject>(name, false);
    World::Place(*object, parentObject);
    World::Wake(*object);
    return object;
}

void GameObject::SetLayer(int layer) {
    // A layer outside 0 to 31 is logged and the old one stays.
    if (layer < 0 || layer >= Layers::kCount) return Log::Error("{0} cannot be put on layer {1}", *this, layer);
    if (std::exchange(m_Layer, layer) != layer) World::NoteRestructuring();
}

std::string GameObject::Path() const {
    std::string path = m_Parent ? m_Parent->Path() + "/" : "";
    return path.append(m_Name);
}

RectTransform* GameObject::FindRectTransform() const {
    // The cast rests on `isRect` alone, so the flag has to change together with the component in
    // front, as it does in the constructor and in BecomeRect.
    return m_Placement.isRect ? static_cast<RectTransform*>(&GetTransform()) : nullptr;
}

RectTransform& GameObject::GetRectTransform() const {
    if (!m_Placement.isRect) throw ArgumentError("{0} has no rect transform", *this);
    return *FindRectTransform();
}

// Takes one name off the path for each level down. For "a/b", `name` is "a" and `rest` is "b"; one
// level further `rest` is empty, and the empty path answers with the object reached.
Handle<GameObject> GameObject::FindChild(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    const std::string_view name = path.substr(0, path.find('/'));
    // Without a slash, `name.size() + 1` lies one past the end, where substr would throw; the
    // minimum turns that into an empty rest.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (const Ref<GameObject>& child : m_Children) {
        if (child->m_Name != name) continue;
        // Siblings may share a name, so a dead end below one of them moves on to the next.
        if (Handle<GameObject> found = child->FindChild(rest)) return found;
    }
    return {};
}

// Components

Handle<Component> GameObject::AddComponent(const TypeInfo& type) {
    if (!type.DerivesFrom(TypeOf<Component>())) throw ArgumentError("{0} is no component", type.Name());
    // An object has a single transform, so a request for one answers with the present one. Just
    // the exact RectTransform class converts it first; asking for a plain Transform leaves a rect
    // as it is.
    if (type.DerivesFrom(TypeOf<Transform>())) {
        if (&type == &TypeOf<RectTransform>()) BecomeRect();
        return GetTransform();
    }
    const auto component = type.Create().As<Component>();
    Attach(component);
    return component;
}

void GameObject::Attach(const Ref<Component>& component) {
    // AddComponent comes back here for the required class, so requirements of requirements are
    // attached first, and a class already present is not added again.
    for (const TypeInfo* required : TypeInfo::Of(component).Required()) {
        if (!FindComponent(required)) AddComponent(*required);
    }
    // Tested after the loop, since attaching a required behaviour can run callbacks that destroy
    // this object.
    if (IsDestroyed()) throw NullReferenceError("a component cannot be added to a destroyed object");
    component->m_Owner = this;
    m_Components.push_back(component);
    World::NoteRestructuring();
    // Comes last, when owner and list are set, so that a callback run from here already finds the
    // component on its object.
    if (Behaviour* const behaviour = component->AsBehaviour()) behaviour->Reconcile();
}

void GameObject::RemoveComponent(Component& component) {
    std::erase(m_Components, &component);
    World::NoteRestructuring();
}

void GameObject::BecomeRect() {
    if (m_Placement.isRect) return;
    const auto made = Make<RectTransform>();
    RectTransform& rect = *made;
    rect.m_Owner = this;
    // `made` keeps the new transform alive through the swap. The placement belongs to the object
    // and not to the transform, so position and the rest carry over.
    Replace(GetTransform(), rect);
    m_Placement.isRect = true;
    // Keeps the object where it was, now measured from its anchor: position (100, 50) with an
    // anchor point of (40, 20) gives (60, 30).
    m_Placement.anchoredPosition = Vector2(m_Placement.position) - rect.AnchorPoint();
    rect.RefreshRect();
}

bool GameObject::Filter::Accepts(const Component& component) const {
    // The constructors set one of the two. A null `type` without a `test` yields false for each
    // component, which is how an unknown class finds nothing.
    return test ? test(component) : type && type->IsInstance(component);
}

// Serves two modes. Without `all`, the first match is returned and ends the recursion at once;
// with `all`, matches are gathered and each level returns null, so that the walk goes on to the
// end.
Component* GameObject::Search(Reach reach, bool includeInactive, Filter filter, std::vector<Component*>* all) const {
    for (const Ref<Component>& component : m_Components) {
        if (!component || !filter.Accepts(*component)) continue;
        if (!all) return component.Get();
        all->push_back(component.Get());
    }
    if (reach == Reach::Parents) {
        // Above the topmost object that is switched off, which also answers for a template.
        const GameObject* next = m_Parent;
        for (const GameObject* above = m_Parent; above && !includeInactive && !above->m_ActiveInHierarchy;
             above = above->m_Parent) {
            if (!above->m_ActiveSelf) next = above->m_Parent;
        }
        return next ? next->Search(reach, includeInactive, filter, all) : nullptr;
    }
    if (reach == Reach::Self) return nullptr;
    for (const Ref<GameObject>& child : m_Children) {
        // Looks at the child's own switch and not at its activity in the hierarchy, so the search
        // also works below an inactive object or in a template. A child that is off hides its
        // whole subtree.
        if (!child || (!includeInactive && !child->m_ActiveSelf)) continue;
        if (Component* const first = child->Search(reach, includeInactive, filter, all)) return first;
    }
    return nullptr;
}

Handle<Component> GameObject::FindComponent(const TypeInfo* type, Reach reach, bool includeInactive) const {
    return FindFirst(reach, includeInactive, type);
}

std::vector<Handle<Component>> GameObject::FindComponents(const TypeInfo* type, Reach reach,
                                                          bool includeInactive) const {
    std::vector<Component*> found;
    Search(reach, includeInactive, type, &found);
    return {found.begin(), found.end()};
}

bool GameObject::SendMessage(std::string_view method, Arguments arguments) {
    bool received = false;
    // Walks a list of handles made beforehand, since a called method may add or destroy
    // components; each handle is tested again just before its turn.
    for (const Handle<Behaviour>& behaviour : GetComponents<Behaviour>()) {
        // A behaviour that fails to take it spoils only its own delivery.
        if (behaviour) Guarded([&] { received |= CallByName(*behaviour, method, arguments); });
    }
    return received;
}

// Hierarchy

SceneList<GameObject>* GameObject::Siblings() const {
    // Null for the root of a template, which is in no list; SiblingIndex, MoveAmongSiblings and
    // Unlink allow for that.
    if (m_Parent) return &m_Parent->m_Children;
    return m_IsTemplate ? nullptr : &World::EditRoots();
}

int GameObject::SiblingIndex() const {
    const auto* const siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void GameObject::MoveAmongSiblings(int index) {
    auto* const siblings = Siblings();
    if (!siblings || m_Dying) return;
    const auto from = siblings->begin() + SiblingIndex();
    // An index out of range goes to the nearest end, so a large one means last.
    const auto to = siblings->begin() + Clamp<ptrdiff_t>(index, 0, std::ssize(*siblings) - 1);
    if (from == to) return;
    // Rotating shifts the objects in between by one and keeps their order. In A B C D, moving A to
    // 2 gives B C A D, and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    World::NoteRestructuring();
    if (m_Parent) m_Parent->Notify(&Behaviour::OnChildrenChanged);
}

bool GameObject::MayMoveTo(const GameObject* parent) const {
    if (m_Dying) return false;
    if (m_IsTemplate || (parent && parent->m_IsTemplate)) {
        Log::Error("{0} cannot change its parent: a template stays as it is", *this);
        return false;
    }
    // A parent from the object's own subtree would close a ring, and a walk upwards such as Path
    // would not end.
    if (parent && parent->GetTransform().IsChildOf(GetTransform())) {
        Log::Error("{0} cannot become a child of itself", *this);
        return false;
    }
    return true;
}

// The list's reference is dropped here while the lines after it still write to the object, so the
// caller needs another reference to be held meanwhile.
void GameObject::Unlink() {
    if (auto* const siblings = Siblings()) {
        // From the back, where the objects that were just made are.
        const auto found = std::find(siblings->rbegin(), siblings->rend(), this);
        // The base of a reverse iterator lies one behind its element. With B found in A B C,
        // `found.base()` is at C and `std::next(found).base()` is at B, the one to erase.
        if (found != siblings->rend()) siblings->erase(std::next(found).base());
    }
    m_Parent = nullptr;
    World::NoteRestructuring();
}

GameObject* GameObject::Relink(GameObject* parent) {
    // Between leaving the old list and joining the new one, this may be the sole reference to the
    // object.
    const Ref<GameObject> self = this;
    GameObject* const oldParent = m_Parent;
    // Asked before Unlink, while the old parent still links the object to its scene; the name is
    // needed once the object is itself a root.
    m_Scene = World::SceneOf(*this);
    Unlink();
    m_Parent = parent;
    // Siblings goes by `m_Parent`, so this is already the new list. A template's root without a
    // parent has none and must not come here.
    Siblings()->push_back(self);
    MarkWorldStale();
    return oldParent;
}

void GameObject::AnnounceNewParent(GameObject* oldParent) {
    // Activity comes first, because Notify passes over inactive objects and the new parent may
    // have switched this one on or off.
    RefreshActivity();
    Notify(&Behaviour::OnParentChanged, true);
    if (oldParent) oldParent->Notify(&Behaviour::OnChildrenChanged);
    if (m_Parent) m_Parent->Notify(&Behaviour::OnChildrenChanged);
}

void GameObject::MarkWorldStale() {
    // Below a stale object everything is stale already.
    if (std::exchange(m_Placement.worldIsStale, true)) return;
    // Counts turns from fresh to stale, so a second move before the next recalculation adds
    // nothing.
    ++m_Placement.version;
    for (const Ref<GameObject>& child : m_Children) child->MarkWorldStale();
}

// Life cycle

void GameObject::CollectBehaviours(BehaviourList& list, bool withDescendants) const {
    if (IsDestroyed()) return;
    for (const Ref<Component>& component : m_Components) {
        // Own behaviours go in ahead of those of the children, so parents are called before what
        // lies below them.
        if (Behaviour* const behaviour = component->AsBehaviour()) list.Add(behaviour);
    }
    if (!withDescendants) return;
    for (const Ref<GameObject>& child : m_Children) child->CollectBehaviours(list, true);
}

void GameObject::Notify(void (Behaviour::*callback)(), bool withDescendants) {
    if (!m_ActiveInHierarchy) return;
    BehaviourList behaviours;
    // Collected before the first callback, so that changes to the tree do not disturb the walk.
    // Phase and activity are tested at each turn instead, as an earlier callback may have changed
    // them.
    CollectBehaviours(behaviours, withDescendants);
    for (Behaviour* behaviour : behaviours) {
        if (behaviour->m_Phase != Behaviour::Phase::Awake || !behaviour->m_Owner->m_ActiveInHierarchy) continue;
        Guarded([&] { (behaviour->*callback)(); });
    }
}

void GameObject::SetActive(bool active) {
    if (std::exchange(m_ActiveSelf, active) == active) return;
    RefreshActivity();
    if (m_Parent) m_Parent->Notify(&Behaviour::OnChildLayoutChanged);
}

void GameObject::RefreshActivity() {
    const bool wasActive = m_ActiveInHierarchy;
    BehaviourList changed;
    // All flags of the tree are settled before the first Reconcile, so no callback meets a half
    // switched tree.
    SpreadActivity(changed);
    if (m_ActiveInHierarchy != wasActive) World::NoteSwitch(*this);
    for (Behaviour* behaviour : changed) behaviour->Reconcile();
}

void GameObject::SpreadActivity(BehaviourList& changed) {
    const bool active = m_ActiveSelf && !m_IsTemplate && !m_Dying && (!m_Parent || m_Parent->m_ActiveInHierarchy);
    // A child's activity depends on its own flags and on its parent's activity, so where this
    // object's is unchanged, nothing below needs a visit. The new value must be stored before the
    // children read it.
    if (std::exchange(m_ActiveInHierarchy, active) == active) return;
    CollectBehaviours(changed, false);
    for (const Ref<GameObject>& child : m_Children) child->SpreadActivity(changed);
}

void GameObject::TearDown() {
    // Set first: it makes SpreadActivity compute the tree as inactive, and MayMoveTo refuses to
    // move the object from here on.
    m_Dying = true;
    RefreshActivity();
    // Until no callback has brought anything new into the tree.
    for (bool retiredAny = true; retiredAny;) {
        // Each round collects the retired behaviours again, so the loop ends only because Retire
        // answers false for one that has nothing left to end.
        retiredAny = false;
        BehaviourList behaviours;
        CollectBehaviours(behaviours, true);
        for (Behaviour* behaviour : behaviours) {
            // A callback may have destroyed this very object, and then the burial is already done.
            if (IsDestroyed()) return;
            // An earlier callback may have moved this behaviour's object out of the tree, and then
            // it lives on.
            const bool rescued = behaviour->IsDestroyed() || !behaviour->GetTransform().IsChildOf(GetTransform());
            if (rescued) continue;
            // Too late to be moved out of the tree: the object would live on with a behaviour that has ended.
            for (GameObject* doomed = behaviour->m_Owner; !doomed->m_Dying; doomed = doomed->m_Parent) {
                doomed->m_Dying = true;
            }
            retiredAny |= behaviour->Retire();
        }
    }
    if (IsDestroyed()) return;
    // Kept because Unlink clears `m_Parent`; the parent hears of it last, when its list no longer
    // holds this object.
    GameObject* const parent = m_Parent;
    Unlink();
    BuryTree();
    if (parent) parent->Notify(&Behaviour::OnChildrenChanged);
}

void GameObject::BuryTree() {
    m_Dying = true;
    m_Parent = nullptr;
    Bury(*this);
    // The components stay in the list, so GetTransform still has a front element on a buried
    // object.
    for (const Ref<Component>& component : m_Components) {
        if (component) Bury(*component);
    }
    // The list is emptied before the descent, and its references go when the loop ends. A child
    // that someone still holds survives as a buried object without a parent.
    for (const Ref<GameObject>& child : std::exchange(m_Children, {})) {
        if (child) child->BuryTree();
    }
}

GameObject* GameObjectOf(const Reference& object) {
    if (const auto* component = dynamic_cast<Component*>(object.GetObject())) return &component->GetGameObject();
    return dynamic_cast<GameObject*>(object.GetObject());
}

namespace {

// With this pair of overloads, the search templates below serve objects and components alike.
GameObject& OwnerOf(GameObject& object) {
    return object;
}

GameObject& OwnerOf(Component& component) {
    return component.GetGameObject();
}

// The reach is a template argument, so that each instance is a plain function with just the
// parameters named in the description.
template <class T, GameObject::Reach kReach>
Handle<Component> First(T& self, const TypeInfo* type, bool includeInactive) {
    return OwnerOf(self).FindComponent(type, kReach, includeInactive);
}

template <class T, GameObject::Reach kReach>
std::vector<Handle<Component>> All(T& self, const TypeInfo* type, bool includeInactive) {
    return OwnerOf(self).FindComponents(type, kReach, includeInactive);
}

}  // namespace

template <class T>
void GameObject::DescribeSearches(Class<T>& type) {
    type.Method("GetComponent", &First<T, Reach::Self>)
        .Doc("The object's component of that class; nil when it has none.", {"type", "includeInactive"})
        .Method("GetComponentInParent", &First<T, Reach::Parents>)
        .Doc("The first component of that class on the object or above it.", {"type", "includeInactive"})
        .Method("GetComponentInChildren", &First<T, Reach::Children>)
        .Doc("The first component of that class on the object or below it.", {"type", "includeInactive"})
        .Method("GetComponents", &All<T, Reach::Self>)
        .Doc("Every component of that class on the object.", {"type", "includeInactive"})
        .Method("GetComponentsInParent", &All<T, Reach::Parents>)
        .Doc("Every component of that class on the object and above it.", {"type", "includeInactive"})
        .Method("GetComponentsInChildren", &All<T, Reach::Children>)
        .Doc("Every component of that class on the object and below it.", {"type", "includeInactive"});
}

// The template's body is in this source file, so the form for Component has to be instantiated
// here for others to link to it. The one for GameObject comes from the call in Describe.
template void GameObject::DescribeSearches(Class<Component>& type);

// Instantiate is overloaded, so the cast picks the form for objects; the second entry under the
// same name takes a component and answers the copy's counterpart.
void GameObject::Describe(Class<GameObject>& type) {
    type.Summary(
            "A node of the scene: a name, a transform, components and children. The scene owns it; hold it by "
            "`Handle`.")
        .Factory(&Create, {"GameObject", nullptr})
        .Doc(
            "A new, active object with a plain transform, named \"GameObject\" unless named, under `parent` or else at "
            "the top of the active scene.",
            {"name", "parent"})
        .Static("Instantiate",
                static_cast<Handle<GameObject> (*)(GameObject&, const Handle<Transform>&, bool)>(&Instantiate))
        .Doc(
            "Copies a template or a scene object, with all below it, into the scene; references within it follow to "
            "the copies. The copy's name ends in \"(Clone)\". It keeps the original's local placement under `parent`, "
            "or else its world one.",
            {"original", "parent", "keepWorldPlacement"})
        .Static("Instantiate", &Instantiate<Component>)
        .Doc(
            "Copies a template or a scene object, with all below it, into the scene; references within it follow to "
            "the copies. The copy's name ends in \"(Clone)\". It keeps the original's local placement under `parent`, "
            "or else its world one.",
            {"original", "parent", "keepWorldPlacement"})
        .Static("Find", &World::Find)
        .Doc("The first active object that has this name, or that a path of names leads to.", {"path"})
        .Static("FindWithTag", &World::FindWithTag)
        .Doc("The first active object with that tag; nil when there is none.", {"tag"})
        .Property("name", &GameObject::Name, &GameObject::SetName)
        .Doc("The object's name, as paths find it.")
        .Property("tag", &GameObject::Tag, &GameObject::SetTag)
        .Doc("The object's tag.")
        .Property("layer", &GameObject::Layer, &GameObject::SetLayer)
        .Doc("See `Layers`.")
        .Property("active", &GameObject::ActiveSelf, &GameObject::SetActive)
        .Doc("Whether the object itself is on; setting it switches the object on or off.")
        .Property("activeSelf", &GameObject::ActiveSelf)
        .Doc("Whether the object itself is on, whatever its parents are.")
        .Property("activeInHierarchy", &GameObject::ActiveInHierarchy)
        .Doc("Whether the object and all its parents are on.")
        .Property("transform", &GameObject::GetTransform)
        .Doc("The object's `Transform`.")
        .Property("gameObject", [](GameObject& self) { return &self; })
        .Doc("The `GameObject` itself.")
        .Method("SetActive", &GameObject::SetActive)
        .Doc("Switches the object on or off; it is active in the hierarchy only while its parents are too.", {"active"})
        .Method("AddComponent", [](GameObject& self, const TypeInfo& added) { return self.AddComponent(added); })
        .Doc("Adds a component of that class, and first those it requires.", {"added"})
        .Method("SendMessage", &GameObject::SendMessage)
        .Doc(
            "Calls the described method on every behaviour here that has it. False when none has. An exception thrown "
            "by one is logged, and the others still have the call.",
            {"method", "arguments"});
    DescribeSearches(type);
}

KILN_CLASS(GameObject);

}  // namespace kiln
