/*
 * Keeps a scene object's placement consistent, working on the Placement that the object holds.
 * Local setters write it and call MarkMoved; world setters convert through the parent and end in
 * the local ones; LocalToWorld rebuilds the matrix on demand, parents first. For rectangles,
 * Refresh derives the local position from anchors, pivot and anchored position, and RefreshRect
 * derives the rectangle and passes a change on to the children. SetLocalPosition goes the other
 * way, so both views agree.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/math/extent.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace kiln {
namespace {

// The scalar overload needs its qualified name, because this function hides it within the unnamed
// namespace.
Vector3 DivideOrZero(Vector3 a, Vector3 b) {
    return {kiln::DivideOrZero(a.x, b.x), kiln::DivideOrZero(a.y, b.y), kiln::DivideOrZero(a.z, b.z)};
}

/// A stored rotation need not have unit length.
Quaternion UnitRotation(const Placement& data) {
    return glm::normalize(data.rotation);
}

// Scales the rotation's columns, so a point is scaled first, then turned, then moved. Unrotated,
// with scale (2, 1, 1) and position (5, 0, 0), the point (1, 0, 0) lands on (7, 0, 0).
// WorldToLocal and InverseTransformPoint undo these steps in reverse and must change along with
// them.
Matrix4 LocalMatrix(const Placement& data) {
    Matrix4 matrix = data.rotation == Quaternion() ? Matrix4() : glm::mat4_cast(UnitRotation(data));
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= data.scale[axis];
    matrix[3] = Vector4(data.position, 1);
    return matrix;
}

/// How much `world` stretches the axes of something turned by `rotation`.
Vector3 ScaleAlong(Quaternion rotation, const Matrix4& world, Quaternion localRotation = {}) {
    // Without shear the world matrix is rotation times scale, so turning it back leaves the scale
    // on the diagonal. Whatever shear puts off the diagonal is dropped.
    const glm::mat3 stretch =
        glm::mat3_cast(glm::conjugate(rotation)) * glm::mat3(world) * glm::mat3_cast(localRotation);
    return {stretch[0][0], stretch[1][1], stretch[2][2]};
}

}  // namespace

Placement& Transform::Data() const {
    return GetGameObject().m_Placement;
}

Transform* Transform::ParentPointer() const {
    const GameObject* const parent = GetGameObject().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

// Has to follow a write that changes position, rotation or scale, because LocalToWorld answers
// with its stored matrix until worldIsStale is set.
void Transform::MarkMoved() {
    World::NoteMovement(GetGameObject());
    GetGameObject().MarkWorldStale();
}

void Transform::SetLocalPosition(Vector3 position) {
    Placement& data = Data();
    if (data.position == position) return;
    data.position = position;
    // Refresh does the reverse sum. With the anchor point at (100, 50), the position (130, 40)
    // gives the anchored position (30, -10).
    if (data.isRect) data.anchoredPosition = Vector2(position) - GetRectTransform().AnchorPoint();
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    Placement& data = Data();
    // An equal rotation returns before ToEuler runs, so the angles stay as they were written.
    if (data.rotation == rotation) return;
    data.rotation = rotation;
    data.euler = ToEuler(rotation);
    MarkMoved();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    Placement& data = Data();
    // Stored even if the rotation stays the same, since different angles can describe one
    // rotation. Wrapping makes -90 read back as 270.
    data.euler = WrapAngles(degrees);
    const Quaternion rotation = FromEuler(degrees);
    if (std::exchange(data.rotation, rotation) != rotation) MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(Data().scale, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vector3 position) {
    const Transform* const parent = ParentPointer();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Combines the rotations up to the root and ignores scale. Each factor has unit length, which lets
// SetRotation use the conjugate as the inverse.
Quaternion Transform::Rotation() const {
    const Transform* const parent = ParentPointer();
    return parent ? parent->Rotation() * UnitRotation(Data()) : UnitRotation(Data());
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* const parent = ParentPointer();
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::EulerAngles() const {
    const Transform* const parent = ParentPointer();
    // Under an unrotated parent the local angles are the world ones too, and they read back as
    // written. SetEulerAngles makes the same test to match.
    return !parent || parent->Rotation() == Quaternion() ? LocalEulerAngles() : ToEuler(Rotation());
}

void Transform::SetEulerAngles(Vector3 degrees) {
    const Transform* const parent = ParentPointer();
    if (!parent || parent->Rotation() == Quaternion()) return SetLocalEulerAngles(degrees);
    SetRotation(FromEuler(degrees));
}

// The dot product of the y axis and `up` is up.y, and normalizing (1 + dot, cross) gives the turn
// between them. For (1, 0, 0) that is w = 1 with (0, 0, -1), or -90 degrees about z. Straight
// down, both parts are 0 and leave no axis, hence the separate case. A zero direction changes
// nothing.
void Transform::SetUp(Vector3 direction) {
    const Vector3 up = Normalized(direction);
    if (up == Vector3()) return;
    // Straight down any axis would do; z keeps a flat object facing the viewer.
    const Quaternion halfway(1 + up.y, glm::cross(Vector3(0, 1, 0), up));
    SetRotation(Approximately(up, Vector3(0, -1, 0)) ? FromEuler({0, 0, 180}) : glm::normalize(halfway));
}

void Transform::SetForward(Vector3 direction) {
    const Vector3 forward = Normalized(direction);
    if (forward == Vector3()) return;
    // Straight up or down leaves no upright to keep; the x axis then stays where it was unrotated.
    if (Approximately(std::abs(forward.y), 1.0f)) {
        // Turning by -90 degrees about x carries the z axis onto y, and by 90 onto -y.
        SetRotation(FromEuler({forward.y > 0 ? -90.0f : 90.0f, 0, 0}));
        return;
    }
    SetRotation(glm::quatLookAtLH(forward, Vector3(0, 1, 0)));
}

Vector3 Transform::LossyScale() const {
    return ScaleAlong(Rotation(), LocalToWorld());
}

const Matrix4& Transform::LocalToWorld() const {
    Placement& data = Data();
    // A fresh matrix is returned without asking the parent, so a moved ancestor has to set this
    // flag on everything below it. The result refers to the cache, which a later call may
    // overwrite; copy it to compare.
    if (data.worldIsStale) {
        const Transform* const parent = ParentPointer();
        data.world = parent ? parent->LocalToWorld() * LocalMatrix(data) : LocalMatrix(data);
        data.worldIsStale = false;
    }
    return data.world;
}

uint32_t Transform::WorldVersion() const {
    // Brought up to date, because only a fresh matrix counts the next change.
    LocalToWorld();
    return Data().version;
}

Matrix4 Transform::WorldToLocal() const {
    const Placement& data = Data();
    // Composed from the inverse steps instead of inverting the cached matrix, since a zero scale
    // has no inverse. The result is not cached: each call walks up to the root.
    const Matrix4 undo = glm::scale(Matrix4(), DivideOrZero(Vector3(1), data.scale)) *
                         glm::translate(glm::mat4_cast(glm::conjugate(UnitRotation(data))), -data.position);
    const Transform* const parent = ParentPointer();
    return parent ? undo * parent->WorldToLocal() : undo;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The outermost parent is undone first, then this object's own step. In the example of
    // LocalMatrix, (7, 0, 0) less the position is (2, 0, 0), and divided by the scale (1, 0, 0)
    // again.
    if (const Transform* const parent = ParentPointer()) point = parent->InverseTransformPoint(point);
    const Placement& data = Data();
    return DivideOrZero(glm::conjugate(UnitRotation(data)) * (point - data.position), data.scale);
}

Handle<Transform> Transform::Parent() const {
    return ParentPointer();
}

void Transform::SetParent(const Handle<Transform>& parent, bool keepWorldPlacement) {
    GameObject& self = GetGameObject();
    GameObject* const newParent = parent.IsNull() ? nullptr : &parent->GetGameObject();
    // Setting the current parent again does nothing, so it does not make the object the last
    // sibling.
    if (newParent == self.Parent() || !self.MayMoveTo(newParent)) return;

    // Read before Relink, after which these would be worked out under the new parent.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    Placement& data = Data();
    const Vector2 size = data.rect.Size();
    GameObject* const oldParent = self.Relink(newParent);

    if (keepWorldPlacement) {
        SetPosition(position);
        // Comes before the scale, because ScaleAlong below reads the new local rotation from
        // `data`.
        SetRotation(rotation);
        const Vector3 inherited =
            parent ? ScaleAlong(rotation, parent->LocalToWorld(), UnitRotation(data)) : Vector3(1);
        // A world scale of 6 under a parent that stretches the axis by 2 becomes 3.
        for (int axis = 0; axis < 3; ++axis) {
            // No scale can undo a flattened parent, and a flattened old parent has hidden this one's.
            if (inherited[axis] != 0 && scale[axis] != 0) data.scale[axis] = scale[axis] / inherited[axis];
        }
        MarkMoved();
    }
    if (data.isRect) {
        RectTransform& rect = GetRectTransform();
        if (keepWorldPlacement) {
            // Solves RefreshRect's sum for sizeDelta: 100 wide in a parent of 400 with anchors 0
            // and 1 gives -300, and 400 - 300 is 100 again.
            data.sizeDelta = size - rect.ParentRect().Size() * (data.anchorMax - data.anchorMin);
            // Needed even after SetPosition: SetLocalPosition returns early if the local position
            // is unchanged, and the anchored position would still count from the old parent's
            // anchor point.
            data.anchoredPosition = Vector2(data.position) - rect.AnchorPoint();
        }
        // With the world placement kept, the position is already right. Otherwise the anchored
        // values stay, and Refresh derives position and size from the new parent.
        keepWorldPlacement ? rect.RefreshRect() : rect.Refresh();
    }
    self.AnnounceNewParent(oldParent);
}

int Transform::ChildCount() const {
    return static_cast<int>(GetGameObject().Children().size());
}

Transform& Transform::Child(int index) const {
    return At(GetGameObject().Children(), index)->GetTransform();
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const Handle<GameObject> found = GetGameObject().FindChild(path);
    return found ? &found->GetTransform() : nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    const GameObject* object = &GetGameObject();
    while (object && object != &other.GetGameObject()) object = object->Parent();
    return object != nullptr;
}

int Transform::SiblingIndex() const {
    return GetGameObject().SiblingIndex();
}

void Transform::SetSiblingIndex(int index) {
    GetGameObject().MoveAmongSiblings(index);
}

void Transform::TearDown() {
    GameObject& owner = GetGameObject();
    DestroyImmediate(owner);
    // Asked from a callback of the owner's own destruction, which cannot go on without its transform: finish it now.
    if (!owner.IsDestroyed()) owner.TearDown();
}

Rect RectTransform::TreeBounds(const Transform& space) const {
    Extent extent;
    for (const Handle<RectTransform>& rect : GetComponentsInChildren<RectTransform>()) {
        for (const Vector3& corner : rect->WorldCorners()) extent.Add(space.InverseTransformPoint(corner));
    }
    return extent.ToRect();
}

Rect RectTransform::ParentRect() const {
    const GameObject* const parent = GetGameObject().Parent();
    // Every object's Placement has a rectangle, so a parent with a plain transform needs no case
    // of its own.
    return parent ? parent->m_Placement.rect : Rect();
}

Vector2 RectTransform::AnchorPoint() const {
    const Placement& data = Data();
    const Rect parent = ParentRect();
    // The pivot picks a point between the anchors. In a parent from -200 to 200 with anchors 0.25
    // and 0.75, pivot 0 gives -100 and pivot 1 gives 100.
    return parent.Min() + parent.Size() * (data.anchorMin + (data.anchorMax - data.anchorMin) * data.pivot);
}

void RectTransform::Change(Vector2& field, Vector2 value) {
    if (std::exchange(field, value) != value) Refresh();
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    // Refresh takes z over from the old position, and SetAnchoredPosition does nothing when x and
    // y are unchanged, so z is stored and reported here.
    if (std::exchange(Data().position.z, position.z) != position.z) MarkMoved();
    SetAnchoredPosition(Vector2(position));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    Placement& data = Data();
    data.sizeDelta = max - min;
    // Inverts OffsetMin and OffsetMax: offsets 10 and 110 with pivot 0.5 give a sizeDelta of 100
    // and an anchored position of 60.
    data.anchoredPosition = min + data.sizeDelta * data.pivot;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = SizeDelta();
    // In a parent of 400 with anchors 0.25 and 0.75, a size of 300 needs a delta of 300 - 200 =
    // 100.
    delta[i] = size - ParentRect().Size()[i] * (AnchorMax()[i] - AnchorMin()[i]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    Data().anchorMin = Vector2(0);
    Data().anchorMax = Vector2(1);
    SetOffsets({}, {});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = GetRect().Min();
    const Vector2 max = GetRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::Refresh() {
    Placement& data = Data();
    const Vector3 position(AnchorPoint() + data.anchoredPosition, data.position.z);
    // Done before RefreshRect, whose callbacks may read the position. RefreshRect follows even if
    // the position stays, as the size may have changed alone.
    if (std::exchange(data.position, position) != position) MarkMoved();
    RefreshRect();
}

void RectTransform::RefreshRect() {
    GameObject& owner = GetGameObject();
    Placement& data = owner.m_Placement;
    const Vector2 size = ParentRect().Size() * (data.anchorMax - data.anchorMin) + data.sizeDelta;
    // The pivot is the origin: a size of 200 by 80 with pivot (0.5, 1) starts at (-100, -80).
    const Rect rect{-data.pivot.x * size.x, -data.pivot.y * size.y, size.x, size.y};
    // Ends the descent where nothing changed. Children are anchored to the rectangle and placed in
    // local space, so a mere move of this object leaves their data valid.
    if (std::exchange(data.rect, rect) == rect) return;
    World::NoteMovement(owner);
    // By index, because a child's callback may change the list.
    for (size_t i = 0; !owner.IsDestroyed() && i < owner.Children().size(); ++i) {
        // The new rectangle is already stored, since the child reads it through ParentRect. A
        // child with a plain transform is skipped: its own rectangle, which its children hang in,
        // has not changed.
        if (RectTransform* const child = owner.Children()[i]->FindRectTransform()) child->Refresh();
    }
    owner.Notify(&Behaviour::OnRectChanged);
    if (GameObject* const parent = owner.Parent()) parent->Notify(&Behaviour::OnChildLayoutChanged);
}

// The "parent" property wraps SetParent in a lambda, because a member pointer does not carry the
// default for keepWorldPlacement.
void Transform::Describe(Class<Transform>& type) {
    type.Summary(
            "A scene object's position, rotation and scale, and its place in the hierarchy. Every object has exactly "
            "one.")
        .Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Doc("The position in the parent.")
        .Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
        .Doc("The rotation in the parent.")
        .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Doc("The rotation in the parent as angles about x, y and z in degrees, each in 0..360.")
        .Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
        .Doc("The scale in the parent.")
        .Property("position", &Transform::Position, &Transform::SetPosition)
        .Doc("The world position.")
        .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
        .Doc("The world rotation.")
        .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles)
        .Doc("The world rotation, as angles in degrees.")
        .Property("right", &Transform::Right)
        .Doc("The world direction of its x axis.")
        .Property("up", &Transform::Up, &Transform::SetUp)
        .Doc("The world direction of its y axis.")
        .Property("forward", &Transform::Forward, &Transform::SetForward)
        .Doc("The world direction of its z axis.")
        .Property("lossyScale", &Transform::LossyScale)
        .Doc("The scale in the world, all parents' scales included.")
        .Property("parent", &Transform::Parent,
                  [](Transform& self, Handle<Transform> parent) { self.SetParent(parent); })
        .Doc("The parent's `Transform`; nil at the top.")
        .Property("childCount", &Transform::ChildCount)
        .Doc("How many children it has.")
        .Method("TransformPoint", &Transform::TransformPoint)
        .Doc("A point of this transform's space in the world.", {"point"})
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Doc("A world point in this transform's space.", {"point"})
        .Method("SetParent", &Transform::SetParent, {true})
        .Doc(
            "Makes this the last child of `parent`, or a root for nil. A parent below this object is refused with an "
            "error.",
            {"parent", "keepWorldPlacement"})
        .Method("GetChild", &Transform::Child)
        .Doc("The child `Transform` at that index, from 0; throws `RangeError` outside the children.", {"index"})
        .Method("Find", &Transform::Find)
        .Doc("The descendant at a path of names and slashes, active or not; this transform for the empty path.",
             {"path"})
        .Method("IsChildOf", &Transform::IsChildOf)
        .Doc("True also for `other` itself.", {"other"})
        .Method("GetSiblingIndex", &Transform::SiblingIndex)
        .Doc("The place among the siblings, from 0.")
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Doc("Clamped to the siblings there are.", {"index"})
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Doc("Draws the object first among its siblings.")
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling)
        .Doc("Draws the object last among its siblings, in front of them.");
}

void RectTransform::Describe(Class<RectTransform>& type) {
    type.Summary(
            "A transform with a rectangle, which hangs between two anchors in its parent's rectangle. The anchored "
            "position and the local position are two views of one thing: setting either, or resizing the parent, moves "
            "the other.")
        .Property("rect", &RectTransform::GetRect)
        .Doc("The rectangle in local space, a `Rect` with the pivot as its origin.")
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Doc("The lower anchor, from 0 to 1 of the parent's rect.")
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Doc("The upper anchor, from 0 to 1 of the parent's rect.")
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Doc("The point that the rect turns and scales about, from 0 to 1 of its size.")
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Doc("The size beyond that between the anchors.")
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Doc("The position of the pivot from the anchors.")
        .Property("anchoredPosition3D", &RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D)
        .Doc("The anchored position, with z.")
        .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Doc(
            "The offset from the lower left anchor to the lower left corner; setting it leaves the other corner where "
            "it is.")
        .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Doc("The upper corner from the upper anchor.")
        .Method("SetSizeWithCurrentAnchors", &RectTransform::SetSizeWithCurrentAnchors)
        .Doc("Sets the real size along one axis, whatever the anchors.", {"axis", "size"})
        .Method("GetWorldCorners",
                [](const RectTransform& self) {
                    // Held in a local, because begin and end must come from the same array.
                    const auto corners = self.WorldCorners();
                    return std::vector(corners.begin(), corners.end());
                })
        .Doc("The rect's four corners in the world: bottom left, top left, top right, bottom right.");
}

KILN_CLASS(Transform, Component);
KILN_CLASS(RectTransform, Transform);
KILN_ENUM(RectTransform::Axis, Horizontal, Vertical);
KILN_ENUM_SUMMARY(RectTransform::Axis, "A horizontal or a vertical axis.");

}  // namespace kiln
