/*
 * Keeps the list of root objects and the names of loaded scenes in one immortal state, and the
 * logs of moves and switches in another. A new tree comes in through two steps, first put in its
 * place and then woken, and loading a scene finishes the first step for all its roots before it
 * starts the second. Scene membership is a name held by the root, so unloading and lookup compare
 * names and never walk whole trees. Searches go through the roots and skip inactive branches.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/base/immortal.h"
#include "platform/reflect/class.h"
#include "platform/scene/tree_builder.h"

namespace kiln {
namespace {

struct State {
    SceneList<GameObject> roots;
    // In order of loading, except that the first is the active scene.
    std::vector<std::string> scenes;
};

struct Logs {
    ChangeLog<const GameObject*> moves;
    ChangeLog<const GameObject*> switches;
};

Logs& TheLogs() {
    return Immortal<Logs>();
}

/// The first live result of `test` on an active object, depth first.
template <class Test>
Handle<GameObject> SearchActive(const SceneList<GameObject>& objects, const Test& test) {
    for (const Ref<GameObject>& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        // The test may answer with a descendant of the object, which can be inactive itself; the
        // search then goes on.
        if (Handle<GameObject> found = test(*object); found && found->ActiveInHierarchy()) return found;
        if (Handle<GameObject> found = SearchActive(object->Children(), test)) return found;
    }
    return {};
}

}  // namespace

const ChangeLog<const GameObject*>& World::Moves() {
    return TheLogs().moves;
}

void World::NoteMovement(const GameObject& object) {
    TheLogs().moves.Note(&object);
}

const ChangeLog<const GameObject*>& World::Switches() {
    return TheLogs().switches;
}

void World::NoteSwitch(const GameObject& object) {
    TheLogs().switches.Note(&object);
}

SceneList<GameObject>& World::EditRoots() {
    return Immortal<State>().roots;
}

Handle<GameObject> World::Find(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    const std::string_view name = path.substr(0, path.find('/'));
    // "/A/B" gives the name "A" and the rest "B". For plain "A" the minimum caps the start at 1,
    // the length, so the rest is empty instead of `substr` throwing.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    return SearchActive(Roots(),
                        [&](GameObject& object) { return object.Name() == name ? object.FindChild(rest) : nullptr; });
}

Handle<GameObject> World::FindWithTag(std::string_view tag) {
    return SearchActive(Roots(), [&](GameObject& object) { return object.Tag() == tag ? &object : nullptr; });
}

void World::Place(GameObject& object, GameObject* parent) {
    const auto& scenes = Immortal<State>().scenes;
    // Only a root's scene counts, so a child's is left as it was.
    if (!parent && !scenes.empty()) object.m_Scene = scenes.front();
    object.m_IsTemplate = parent && parent->m_IsTemplate;
    object.m_Parent = parent;
    object.Siblings()->push_back(object);
    object.MarkWorldStale();
    NoteRestructuring();
    if (RectTransform* const rect = object.FindRectTransform()) rect->Refresh();
}

void World::Wake(GameObject& object) {
    object.RefreshActivity();
    if (object.m_Parent) object.m_Parent->Notify(&Behaviour::OnChildrenChanged);
}

void World::LoadScene(const std::string& name, GameObject& content) {
    if (!IsSceneLoaded(name)) Immortal<State>().scenes.push_back(name);
    // Copied as one tree, so that the roots may refer to each other; all are in place before the first one wakes.
    const Ref<GameObject> copy = TreeBuilder::Copy(content);
    // Taken out of the copied container, which is itself never placed.
    const SceneList<GameObject> roots = std::exchange(copy->m_Children, {});
    for (const Ref<GameObject>& root : roots) {
        Place(*root, nullptr);
        // Replaces the active scene's name that `Place` has just given it.
        root->m_Scene = name;
    }
    for (const Ref<GameObject>& root : roots) {
        if (root) Wake(*root);
    }
}

bool World::UnloadScene(const std::string& name) {
    // A copy, since `name` may refer to the very string that is erased next.
    const std::string unloaded = name;
    if (std::erase(Immortal<State>().scenes, unloaded) == 0) return false;
    // Walks a snapshot, because destroying a root changes the list. An entry may be gone or have
    // gained a parent by its turn, hence the checks.
    for (const Ref<GameObject>& root : std::vector(Roots())) {
        if (root && !root->m_Parent && root->m_Scene == unloaded) DestroyImmediate(root);
    }
    return true;
}

bool World::IsSceneLoaded(std::string_view name) {
    return std::ranges::count(Immortal<State>().scenes, name) > 0;
}

bool World::SetActiveScene(std::string_view name) {
    auto& scenes = Immortal<State>().scenes;
    const auto chosen = std::ranges::find(scenes, name);
    if (chosen == scenes.end()) return false;
    // With A, B, C loaded, choosing C gives C, A, B: the others keep their order, and A is active
    // again once C is unloaded.
    std::rotate(scenes.begin(), chosen, chosen + 1);
    return true;
}

std::string World::ActiveScene() {
    const auto& scenes = Immortal<State>().scenes;
    return scenes.empty() ? std::string() : scenes.front();
}

void World::KeepAcrossScenes(GameObject& object) {
    if (object.m_Parent) return KeepAcrossScenes(*object.m_Parent);
    // An empty name matches no named scene, so unloading one passes this tree by.
    object.m_Scene.clear();
}

std::string World::SceneOf(const GameObject& object) {
    return object.m_Parent ? SceneOf(*object.m_Parent) : object.m_Scene;
}

void World::Describe(Class<World>& type) {
    type.Summary("Everything that is in the scene. Each root belongs to a named scene, or outlives them all.")
        .Static("KeepAcrossScenes", &KeepAcrossScenes)
        .Doc("Takes the tree that holds `object` out of its scene.", {"object"})
        .Static("IsSceneLoaded", &IsSceneLoaded)
        .Doc("Whether a scene of that name is loaded.", {"name"});
}

KILN_CLASS(World);

}  // namespace kiln
