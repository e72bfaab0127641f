#pragma once

#include <array>
#include <string_view>

#include "platform/base/math/math.h"
#include "platform/scene/component.h"
#include "platform/scene/pool.h"

namespace kiln {

/// Where a scene object is. Kept in the object itself, so that its transform can change class without losing it.
struct Placement {
    Vector3 position;
    Quaternion rotation;
    Vector3 euler;  ///< The rotation as it was given, so that angles read back as they were written.
    Vector3 scale{1};

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100};
    Rect rect;
    bool isRect = false;

    bool worldIsStale = true;
    uint32_t version = 1;
    Matrix4 world;
};

/// A scene object's position, rotation and scale, and its place in the hierarchy. Every object has exactly one.
class Transform : public Component {
public:
    static void Describe(Class<Transform>& type);

    /// Taken from `ScenePool`.
    static void* operator new(size_t size) { return ScenePool().Allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept { ScenePool().Free(memory, size); }

    Vector3 LocalPosition() const { return Data().position; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return Data().rotation; }
    void SetLocalRotation(Quaternion rotation);
    /// Each in 0..360.
    Vector3 LocalEulerAngles() const { return Data().euler; }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return Data().scale; }
    void SetLocalScale(Vector3 scale);

    // In the world.
    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    Vector3 LossyScale() const;
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    /// Takes the shortest turn from unrotated that points the object's y axis that way.
    void SetUp(Vector3 direction);
    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    /// Points the object's z axis that way and keeps its y axis as near the world's up as it can: rolled to the
    /// upright, as a camera is aimed.
    void SetForward(Vector3 direction);

    const Matrix4& LocalToWorld() const;
    /// An axis that is scaled to nothing maps to 0.
    Matrix4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const { return MultiplyPoint(LocalToWorld(), point); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Differs from the last answer when `LocalToWorld` may have changed since.
    uint32_t WorldVersion() const;

    /// Null at the top.
    Handle<Transform> Parent() const;
    /// Makes this the last child of `parent`, or a root for null. A parent below this object is refused with an error.
    void SetParent(const Handle<Transform>& parent, bool keepWorldPlacement = true);
    int ChildCount() const;
    /// Throws `RangeError`.
    Transform& Child(int index) const;
    /// The descendant at a path of names and slashes, active or not; this transform for the empty path.
    Handle<Transform> Find(std::string_view path) const;
    /// True also for `other` itself.
    bool IsChildOf(const Transform& other) const;
    int SiblingIndex() const;
    /// Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

protected:
    Placement& Data() const;
    /// A transform cannot go without its object.
    void TearDown() override;

private:
    friend class GameObject;
    friend class RectTransform;

    Transform* ParentPointer() const;
    void MarkMoved();
};

/// A transform with a rectangle, which hangs between two anchors in its parent's rectangle. The anchored position and
/// the local position are two views of one thing: setting either, or resizing the parent, moves the other.
class RectTransform final : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    static void Describe(Class<RectTransform>& type);

    /// In local space, where the pivot is the origin.
    Rect GetRect() const { return Data().rect; }

    Vector2 AnchorMin() const { return Data().anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Change(Data().anchorMin, anchor); }
    Vector2 AnchorMax() const { return Data().anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Change(Data().anchorMax, anchor); }
    Vector2 Pivot() const { return Data().pivot; }
    void SetPivot(Vector2 pivot) { Change(Data().pivot, pivot); }
    /// The size beyond that between the anchors.
    Vector2 SizeDelta() const { return Data().sizeDelta; }
    void SetSizeDelta(Vector2 size) { Change(Data().sizeDelta, size); }
    Vector2 AnchoredPosition() const { return Data().anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { Change(Data().anchoredPosition, position); }
    Vector3 AnchoredPosition3D() const { return {AnchoredPosition(), LocalPosition().z}; }
    void SetAnchoredPosition3D(Vector3 position);

    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vector2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    Vector2 OffsetMax() const { return AnchoredPosition() + SizeDelta() * (Vector2(1) - Pivot()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    /// Sets the real size along one axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to all four sides of the parent, without a margin.
    void Stretch();

    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    /// Around this rectangle and the active ones below it, in the local space of `space`.
    Rect TreeBounds(const Transform& space) const;

private:
    friend class GameObject;
    friend class Transform;
    friend class TreeBuilder;
    friend class World;

    Rect ParentRect() const;
    /// The point of the parent from which the anchored position is measured.
    Vector2 AnchorPoint() const;
    void Change(Vector2& field, Vector2 value);
    void SetOffsets(Vector2 min, Vector2 max);
    /// Derives the local position and the rectangle, here and below.
    void Refresh();
    void RefreshRect();
};

}  // namespace kiln
