#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/change_log.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// Everything that is in the scene. Each root belongs to a named scene, or outlives them all.
class World {
public:
    static void Describe(Class<World>& type);

    static const SceneList<GameObject>& Roots() { return EditRoots(); }

    /// The first active object that has this name, or that a path of names leads to.
    static Handle<GameObject> Find(std::string_view path);
    static Handle<GameObject> FindWithTag(std::string_view tag);

    /// The components of a class on all active objects, depth first.
    template <class T>
    static std::vector<Handle<T>> FindAll() {
        std::vector<Handle<T>> all;
        for (const Ref<GameObject>& root : Roots()) {
            if (!root->ActiveSelf()) continue;
            for (Handle<T>& found : root->GetComponentsInChildren<T>()) all.push_back(std::move(found));
        }
        return all;
    }

    template <class T>
    static Handle<T> FindFirst() {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// Adds a copy of each child of `content`, a template, as a root of the scene `name`. New roots belong to the
    /// active scene, which is the first that is loaded until another is chosen.
    static void LoadScene(const std::string& name, GameObject& content);
    /// Destroys the scene's objects at once. False when it is not loaded.
    static bool UnloadScene(const std::string& name);
    static bool IsSceneLoaded(std::string_view name);
    /// False when it is not loaded.
    static bool SetActiveScene(std::string_view name);
    /// Empty while no scene is loaded.
    static std::string ActiveScene();
    /// Takes the tree that holds `object` out of its scene.
    static void KeepAcrossScenes(GameObject& object);
    /// Empty for an object that outlives scenes.
    static std::string SceneOf(const GameObject& object);

    // Counters by which a renderer can tell that it has nothing to do.
    /// Grows when any object changes its parent, order, layer or components. Switching one on or off is listed among
    /// the `Switches` instead.
    static uint64_t RestructuringCount() { return s_Restructurings; }
    static void NoteRestructuring() { ++s_Restructurings; }

    /// The objects that moved, turned, or changed their scale or their rectangle, and everything below each of them
    /// with it. No object is destroyed, and no address taken again, without a restructuring, after which a renderer
    /// looks at everything anyway.
    static const ChangeLog<const GameObject*>& Moves();
    static void NoteMovement(const GameObject& object);
    /// The objects whose activity in the hierarchy changed, or that had a component switched on or off; for an object
    /// only the topmost whose activity changed, since everything below it changed with it.
    static const ChangeLog<const GameObject*>& Switches();
    static void NoteSwitch(const GameObject& object);

private:
    friend class GameObject;
    friend class TreeBuilder;

    static SceneList<GameObject>& EditRoots();
    /// Puts a new tree in its place without waking it.
    static void Place(GameObject& object, GameObject* parent);
    static void Wake(GameObject& object);

    static inline uint64_t s_Restructurings = 0;
};

}  // namespace kiln
