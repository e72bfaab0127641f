/*
 * Points a PlayableDirector at the stored timeline and binds that timeline's tracks and exposed
 * names to scene objects found by path. Restore and RestoreForEditor both hand their director to
 * SetUp, which resolves each stored path below the listener's BindRoot; the rule they pass decides
 * what a path that finds nothing does. GetNodePath goes the other way and turns a transform into
 * such a path. Validate is registered to run after loading, and SetUp relies on it when it
 * dereferences m_Playable.
 */
#include "effects/timeline/timeline_script_object.h"

#include "effects/timeline/playable_director_listener.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

// GetNodePath returns this for a null node, and SetUp tests for it before it looks at the
// listener. An entry with this path is skipped under either rule, so a binding that the director
// already has stays.
constexpr std::string_view kUnbound = "-";

}  // namespace

// The null test comes first, so a null node gives "-" even when root is null too. The empty string
// is kept for node == root and must stay distinct from "-".
std::string TimelineScriptObject::GetNodePath(const Transform* root, const Transform* node) {
    if (!node) return std::string(kUnbound);
    if (node == root) return {};
    const Handle<Transform> parent = node->Parent();
    const std::string name(node->Name());
    // Recursion stops below root or at a transform without a parent, so root's own name is not
    // part of the path. With A above B above C, root A and node C give "B/C"; a null root gives
    // "A/B/C".
    return parent && parent != root ? GetNodePath(root, parent.Get()) + "/" + name : name;
}

void TimelineScriptObject::Restore(GameObject* obj, const PlayableDirectorListener& listener) const {
    if (!obj) return;
    if (const auto director = obj->GetComponent<PlayableDirector>()) SetUp(*director, listener, WhenMissing::Keep);
}

void TimelineScriptObject::RestoreForEditor(GameObject* obj, const PlayableDirectorListener& listener) const {
    if (!obj) return;
    const auto director = obj->GetOrAddComponent<PlayableDirector>();
    SetUp(*director, listener, WhenMissing::Unbind);
    // Playing comes last, when the timeline and its bindings are in place.
    director->Play();
}

void TimelineScriptObject::SetUp(PlayableDirector& director, const PlayableDirectorListener& listener,
                                 WhenMissing rule) const {
    director.SetTimeline(m_Playable);
    director.wrapMode = m_WrapMode;

    // The result has two kinds of empty: nullopt tells the loops to leave the director alone,
    // while a null handle inside the optional is passed on and clears the binding.
    const auto targetOf = [&](const std::string& path) -> std::optional<Handle<Object>> {
        if (path == kUnbound) return std::nullopt;
        // Reached only for a path other than "-", so a list of unbound entries needs no BindRoot.
        // When this throws, the timeline and wrap mode are already set but no binding has been
        // changed.
        if (!listener.BindRoot) throw NullReferenceError("{0} has no BindRoot for {1}", listener, *this);
        const Handle<GameObject> node = listener.BindRoot->GetGameObject().FindChild(path);
        // Under Unbind a missing node falls through to the return below as a null handle.
        if (!node && rule == WhenMissing::Keep) return std::nullopt;
        return node;
    };
    // Tracks are stored by name and looked up in the timeline here, and only for entries that have
    // something to set.
    for (const auto& [track, path] : m_ObjLst) {
        if (const auto target = targetOf(path)) director.SetGenericBinding(m_Playable->FindTrack(track), *target);
    }
    for (const auto& [name, path] : m_ExpLst) {
        if (const auto target = targetOf(path)) director.SetReferenceValue(name, *target);
    }
}

// The null test must precede the loop, which dereferences the timeline. Only track names are
// checked; the names in m_ExpLst go to the director as they are.
void TimelineScriptObject::Validate() const {
    if (!m_Playable) throw ArgumentError("there is no timeline in m_Playable");
    for (const Refs& binding : m_ObjLst) {
        if (!m_Playable->FindTrack(binding.Key)) throw ArgumentError("the timeline has no track \"{0}\"", binding.Key);
    }
}

void TimelineScriptObject::Refs::Describe(Class<Refs>& type) {
    type.Stored("Key", &Refs::Key).Stored("NodePath", &Refs::NodePath);
}

void TimelineScriptObject::ExposedRef::Describe(Class<ExposedRef>& type) {
    type.Stored("Name", &ExposedRef::Name).Stored("NodePath", &ExposedRef::NodePath);
}

// GetNodePath is registered twice, as a method that ignores its instance and as a static; both
// reach the same function.
void TimelineScriptObject::Describe(Class<TimelineScriptObject>& type) {
    type.Summary(
            "A timeline, with the scene objects that it acts on named by their paths below a listener's bind root. The "
            "path \"-\" binds nothing, and the empty path is the root itself.")
        .Stored("m_ObjLst", &TimelineScriptObject::m_ObjLst)
        .Stored("m_ExpLst", &TimelineScriptObject::m_ExpLst)
        .Stored("m_Playable", &TimelineScriptObject::m_Playable)
        .Stored("m_WrapMode", &TimelineScriptObject::m_WrapMode)
        .AfterLoad(&TimelineScriptObject::Validate)
        .Property("playableAsset", &TimelineScriptObject::playableAsset)
        .Doc("The `TimelineAsset` that the director plays.")
        .Method("Restore", &TimelineScriptObject::Restore)
        .Doc(
            "Sets up the director on `obj`, if there is one. Where a path finds nothing, the earlier binding stays. "
            "Throws when there is a path to look up and the listener has no bind root.",
            {"obj", "listener"})
        .Method("RestoreForEditor", &TimelineScriptObject::RestoreForEditor)
        .Doc("For a preview: adds a director when there is none, unbinds what is not found, and plays.",
             {"obj", "listener"})
        .Method("GetNodePath", [](TimelineScriptObject&, const Transform* root,
                                  const Transform* node) { return GetNodePath(root, node); })
        .Doc("The path of names from `root` down to `node`, as the bindings give them.", {"root", "node"})
        .Static("GetNodePath", &GetNodePath)
        .Doc("From the top of the scene when `root` is not above `node`.", {"root", "node"});
}

KILN_CLASS(TimelineScriptObject::Refs);
KILN_SUMMARY(TimelineScriptObject::Refs, "The objects of the scene that a timeline script object's steps refer to.");
KILN_CLASS(TimelineScriptObject::ExposedRef);
KILN_SUMMARY(
    TimelineScriptObject::ExposedRef,
    "A reference from a timeline's asset to an object of the scene, resolved through the director's bindings.");
KILN_CLASS(TimelineScriptObject, Asset);

}  // namespace zib
