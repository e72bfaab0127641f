#pragma once

#include "platform/scene/game_object.h"

namespace kiln {

using LayoutAxis = RectTransform::Axis;

/// The axis's component in a vector. A script may pass any number for an axis.
constexpr int IndexOf(LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? 0 : 1;
}

/// What something asks for along one axis. A negative number leaves the answer to the object's other components.
struct LayoutSizes {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< Its weight when spare room is shared out.
};

/// A component that has a say in its object's size, while it is enabled.
class ILayoutElement {
public:
    /// Comes before `GetLayoutSizes` in a rebuild, children first.
    virtual void CalculateLayout(LayoutAxis /*axis*/) {}
    virtual LayoutSizes GetLayoutSizes(LayoutAxis axis) = 0;
    /// The highest priority answers; among equals, the largest size.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// A component that sizes its own object, or places the children, while it is enabled.
class LayoutController : public Behaviour {
public:
    static void Describe(Class<LayoutController>& type);

    /// Parents come first, and on one object the fitters before the group.
    virtual void ApplyLayout(LayoutAxis axis) = 0;
    virtual bool ControlsChildren() const { return false; }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnRectChanged() override { SetDirty(); }
    void OnParentChanged() override { SetDirty(); }

    void SetDirty();

    /// Sets a field on which the layout depends.
    template <class T>
    void ChangeLayout(T& field, const std::type_identity_t<T>& value) {
        if (std::exchange(field, value) != value) SetDirty();
    }
};

/// Lays out trees of nested groups: all widths are measured and applied, and then all heights, which may depend on
/// them.
class Layout {
public:
    static void Describe(Class<Layout>& type);

    /// Has the tree of groups that holds the object laid out in the `Layout` stage.
    static void MarkForRebuild(GameObject& object);
    /// Lays out the object and the groups nested in it now. It may be called from anywhere, also while a mesh is built.
    static void RebuildImmediately(RectTransform& rect);
    /// Lays out what is marked. False when nothing was.
    static bool RebuildPending();
    /// The trees that have been laid out since the start.
    static uint64_t RebuildCount();

    /// What the object's elements ask for together. None is negative, and the preferred size is at least the least.
    static LayoutSizes SizesOf(const RectTransform& rect, LayoutAxis axis);
};

}  // namespace kiln
