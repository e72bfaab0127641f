/*
 * Collects the objects whose layout has changed and lays out their trees. `MarkForRebuild` climbs
 * from an object to the outermost group above it and queues that root once; `RebuildPending` works
 * through the queue, and `RebuildImmediately` skips it. A rebuild handles widths completely before
 * heights, each time measuring from the children up and arranging from the parents down. The
 * queue, the marks and the rebuilds in progress are shared by these calls.
 */
#include "platform/toolkit/layout/layout.h"

#include <algorithm>
#include <unordered_set>

#include "platform/base/immortal.h"
#include "platform/base/log.h"
#include "platform/base/scope.h"
#include "platform/reflect/class.h"
#include "platform/toolkit/enabled_components.h"

namespace kiln {
namespace {

/// A tree can resize the separate trees that lie within it, which then need a pass of their own.
constexpr int kMaxPasses = 8;

// A queue entry counts only while its id is marked. A rebuild that comes early just removes the
// mark and leaves the entry to be skipped later.
struct Rebuilds {
    std::vector<Handle<GameObject>> queue;
    std::unordered_set<int32_t> marked;      ///< The instance ids of those in the queue that are still to be done.
    std::vector<const GameObject*> running;  ///< Innermost last.
    uint64_t count = 0;
};

Rebuilds& TheRebuilds() {
    return Immortal<Rebuilds>();
}

bool HasGroup(const GameObject& object) {
    bool found = false;
    ForEachEnabled<LayoutController>(object, [&](LayoutController& one) { found |= one.ControlsChildren(); });
    return found;
}

// Looks only at the roots of running rebuilds, so a separate tree inside a running one can still
// be queued.
bool IsRunning(const GameObject& root) {
    const auto& running = TheRebuilds().running;
    return std::find(running.begin(), running.end(), &root) != running.end();
}

// A null object has depth 0 and one without a parent 1.
int DepthOf(const GameObject* object) {
    return object ? 1 + DepthOf(object->Parent()) : 0;
}

// Runs either the groups or the fitters of one object, as `groups` says, so that callers can put
// one kind before the other.
void RunControllers(const GameObject& object, LayoutAxis axis, bool groups) {
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
        if (controller.ControlsChildren() == groups) controller.ApplyLayout(axis);
    });
}

/// By index, because resizing runs callbacks that may change the list.
void VisitGroupMembers(const GameObject& object, LayoutAxis axis, void (*visit)(const GameObject&, LayoutAxis)) {
    if (!HasGroup(object)) return;
    for (size_t i = 0; i < object.Children().size(); ++i) {
        const GameObject& child = *object.Children()[i];
        if (child.ActiveSelf()) visit(child, axis);
    }
}

// Goes to the children first, because a group's own sizes are calculated from theirs. Without an
// enabled group the descent ends here.
void Measure(const GameObject& object, LayoutAxis axis) {
    VisitGroupMembers(object, axis, &Measure);
    ForEachEnabled<ILayoutElement>(object, [&](ILayoutElement& element) { element.CalculateLayout(axis); });
    // Fitted already here, so that a group which leaves its children's sizes alone measures the new ones.
    RunControllers(object, axis, false);
}

// Works from the top down: the fitters settle this object's size, the group divides it among the
// children, and only then do the children arrange their own.
void Arrange(const GameObject& object, LayoutAxis axis) {
    RunControllers(object, axis, false);
    RunControllers(object, axis, true);
    VisitGroupMembers(object, axis, &Arrange);
}

void Rebuild(const GameObject& root) {
    // A callback may ask for the root that is being laid out; going on would recurse without end.
    if (IsRunning(root)) return;
    Rebuilds& rebuilds = TheRebuilds();
    rebuilds.marked.erase(root.InstanceId());
    rebuilds.running.push_back(&root);
    // Takes the root off again however the function is left, or it would count as running from
    // then on and refuse later rebuilds.
    const ScopeExit done([&] { rebuilds.running.pop_back(); });
    ++rebuilds.count;
    // Heights may depend on widths, as with wrapped lines, so the horizontal axis is measured and
    // applied in full first.
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        Measure(root, axis);
        Arrange(root, axis);
    }
}

/// One of the sizes, as the elements heard so far have it.
struct Vote {
    // A higher priority replaces the size, an equal one can only raise it, and negative sizes do
    // not vote. Votes of 50 and 80 at priority 0 give 80; 30 at priority 1 then gives 30, and 100
    // at priority 0 no longer counts.
    void Cast(float candidate, int candidatePriority) {
        if (candidate < 0 || candidatePriority < priority) return;
        size = candidatePriority > priority ? candidate : std::max(size, candidate);
        priority = candidatePriority;
    }

    // Stands when nobody votes, which keeps the result of `SizesOf` from being negative.
    float size = 0;
    int priority = INT32_MIN;
};

}  // namespace

void LayoutController::SetDirty() {
    Layout::MarkForRebuild(GetGameObject());
}

// Does nothing for an inactive object, or when the root it reaches has no enabled controller to
// run.
void Layout::MarkForRebuild(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    GameObject* root = &object;
    while (root->Parent() && HasGroup(*root->Parent())) root = root->Parent();
    // What a rebuild does to its own tree is no reason for another.
    if (!FindEnabled<LayoutController>(*root) || IsRunning(*root)) return;
    if (TheRebuilds().marked.insert(root->InstanceId()).second) TheRebuilds().queue.push_back(root);
}

void Layout::RebuildImmediately(RectTransform& rect) {
    Rebuild(rect.GetGameObject());
}

bool Layout::RebuildPending() {
    Rebuilds& rebuilds = TheRebuilds();
    // A call from within a rebuild leaves the queue to the outer one.
    if (rebuilds.queue.empty() || !rebuilds.running.empty()) return false;
    for (int pass = 0; pass < kMaxPasses && !rebuilds.queue.empty(); ++pass) {
        // The queue is taken out whole because rebuilding may add to it; what is added waits for
        // the next pass. Anything left after the last pass stays queued for the next call.
        std::vector<Handle<GameObject>> roots = std::exchange(rebuilds.queue, {});
        // Outer trees go first, since they may resize those inside them; roots of equal depth keep
        // the order in which they were marked.
        std::stable_sort(roots.begin(), roots.end(),
                         [](const auto& a, const auto& b) { return DepthOf(a.Get()) < DepthOf(b.Get()); });
        for (const Handle<GameObject>& root : roots) {
            // The mark is erased before the handle is tested, so that the id of an object that is
            // gone does not stay behind. A missing mark means that the tree has been laid out
            // since it was queued.
            if (rebuilds.marked.erase(root.InstanceId()) && root) Guarded([&] { Rebuild(*root); });
        }
    }
    return true;
}

uint64_t Layout::RebuildCount() {
    return TheRebuilds().count;
}

// The three sizes are voted on separately, so an element can decide one and leave the others open.
LayoutSizes Layout::SizesOf(const RectTransform& rect, LayoutAxis axis) {
    Vote min;
    Vote preferred;
    Vote flexible;
    ForEachEnabled<ILayoutElement>(rect.GetGameObject(), [&](ILayoutElement& element) {
        const LayoutSizes sizes = element.GetLayoutSizes(axis);
        min.Cast(sizes.min, element.LayoutPriority());
        preferred.Cast(sizes.preferred, element.LayoutPriority());
        flexible.Cast(sizes.flexible, element.LayoutPriority());
    });
    // A least size of 100 with a preferred size of 80 gives 100 for both.
    return {min.size, std::max(min.size, preferred.size), flexible.size};
}

void LayoutController::Describe(Class<LayoutController>& type) {
    type.Summary("A component that sizes its own object, or places the children, while it is enabled.")
        .Requires<RectTransform>();
}

void Layout::Describe(Class<Layout>& type) {
    type.Summary(
            "Lays out trees of nested groups: all widths are measured and applied, and then all heights, which may "
            "depend on them.")
        .Static("MarkForRebuild", &Layout::MarkForRebuild)
        .Doc("Has the tree of groups that holds the object laid out in the `Layout` stage.", {"object"})
        .Static("RebuildImmediately", &Layout::RebuildImmediately)
        .Doc(
            "Lays out the object and the groups nested in it now. It may be called from anywhere, also while a mesh is "
            "built.",
            {"rect"})
        .Static("GetPreferredSize", [](RectTransform& rect, LayoutAxis axis) { return SizesOf(rect, axis).preferred; })
        .Doc("What the object's elements ask for along that axis, together: their preferred size in local units.",
             {"rect", "axis"});
}

KILN_CLASS(LayoutController, Behaviour);
KILN_CLASS(Layout);

}  // namespace kiln
