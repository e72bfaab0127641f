/*
 * Keeps the list of enabled cameras and converts between world space, a camera's view space and
 * pixels of its target. The conversions share two measures: PixelRect, the viewport in pixels, and
 * ViewHeightAt, the world height it spans at a distance; their ratio is the scale in both
 * directions. Rays are built from the screen-to-world conversion, and RectTransformUtility
 * intersects them with a transform's plane to test points against rectangles. Without a camera it
 * treats world positions as screen pixels.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/immortal.h"
#include "platform/device/screen.h"
#include "platform/reflect/class.h"
#include "platform/render/rendering.h"

namespace kiln {
namespace {

struct Cameras {
    std::vector<Handle<Camera>> enabled;
};

// The inverse of WorldToView: rotates first, then moves to the camera's position. Scale is left
// out in both, and they must stay in step for the screen conversions to undo each other.
Matrix4 ViewToWorld(const Camera& camera) {
    const Transform& transform = camera.GetTransform();
    return glm::translate(Matrix4(), transform.Position()) * glm::mat4_cast(transform.Rotation());
}

}  // namespace

Handle<Camera> Camera::Main() {
    // The search runs at each call, and the result is null when no enabled camera has the tag.
    const auto found =
        std::ranges::find_if(All(), [](const Handle<Camera>& c) { return c->GetGameObject().Tag() == "MainCamera"; });
    return found == All().end() ? nullptr : *found;
}

const std::vector<Handle<Camera>>& Camera::All() {
    return Immortal<Cameras>().enabled;
}

void Camera::OnEnable() {
    // Appending means that a camera switched off and on again goes to the end, which can change
    // which one Main finds.
    Immortal<Cameras>().enabled.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(Immortal<Cameras>().enabled, this);
}

Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    const auto pixel = [size](Vector2 corner) {
        // Rounds the corners and not the size, so viewports that share an edge meet without a gap
        // or overlap. On a target 1366 wide, an edge at 0.3 falls on 409.8 and becomes pixel 410
        // for both neighbours.
        return glm::round(Vector2(Clamp01(corner.x), Clamp01(corner.y)) * size);
    };
    // The maximum keeps a rectangle of negative size from giving a negative width or height; it
    // becomes empty instead.
    return Rect::FromCorners(pixel(rect.Min()), glm::max(pixel(rect.Min()), pixel(rect.Max())));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return DivideOrZero(pixels.width, pixels.height);
}

float Camera::ViewHeightAt(float distance) const {
    // With orthographicSize 5 this is 10 at any distance. In perspective it grows in proportion:
    // 60 degrees at distance 10 gives 2 * 10 * tan(30°), about 11.5. It is 0 at the camera and
    // negative behind it.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Matrix4 Camera::WorldToView() const {
    const Transform& transform = GetTransform();
    // The translation is applied to a point first, then the inverse rotation, which for a unit
    // quaternion is its conjugate. An unrotated camera at z -10 sees the world's origin at view z
    // 10.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::Projection() const {
    // Half the extent at the near plane, which is where a frustum's sides are measured. For an
    // orthographic size of 5 and a 16:9 viewport it is about (8.89, 5).
    const Vector2 half = Vector2(Aspect(), 1) * ViewHeightAt(nearClipPlane) / 2.0f;
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector3 view = MultiplyPoint(WorldToView(), point);
    const Rect pixels = PixelRect();
    // The scale is pixels per world unit at the point's own distance: 1080 pixels over a height of
    // 10 makes 108, so a point 2 units to the right lands 216 pixels right of the centre. In
    // perspective, a point behind the camera comes out mirrored, and its negative z tells it
    // apart.
    return {pixels.Center() + Vector2(view) * DivideOrZero(pixels.height, ViewHeightAt(view.z)), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    // Divides the other way round from WorldToScreenPoint: 216 pixels from the centre become 2
    // units at 108 pixels per unit. In perspective the result depends on z, and z 0 gives the
    // camera's position for every pixel.
    const Vector2 view = (Vector2(point) - pixels.Center()) * DivideOrZero(ViewHeightAt(point.z), pixels.height);
    return MultiplyPoint(ViewToWorld(*this), {view, point.z});
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
    if (orthographic) return {origin, GetTransform().Rotation() * Vector3(0, 0, 1)};
    // In perspective the direction runs from the pixel's point on the near plane to its point on
    // the far plane, so farClipPlane must be the greater. Unit length lets callers measure along
    // the ray in world units.
    return {origin, Normalized(ScreenToWorldPoint({point, farClipPlane}) - origin)};
}

void Camera::Render() {
    Rendering::RenderCamera(*this);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 point) {
    return Vector2(camera ? camera->WorldToScreenPoint(point) : point);
}

std::optional<Vector3> RectTransformUtility::ScreenPointToWorldPoint(const Transform& plane, Vector2 point,
                                                                     const Camera* camera) {
    constexpr float kLeastSlope = 1e-6f;
    // Without a camera the ray starts at the pixel with z 0 and runs straight along z.
    const Ray ray = camera ? camera->ScreenPointToRay(point) : Ray{{point, 0}, {0, 0, 1}};
    const Vector3 normal = plane.Rotation() * Vector3(0, 0, 1);
    const float slope = glm::dot(ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero below, so it counts as a
    // miss.
    if (std::abs(slope) < kLeastSlope) return std::nullopt;
    // Which side the plane faces does not matter, since turning the normal flips both dividend and
    // divisor. For a ray from z 0.3 along z and a plane at z 10, the distance is 9.7.
    const float distance = glm::dot(plane.Position() - ray.origin, normal) / slope;
    // The overlay has no near plane, so nothing is behind it.
    if (camera && distance < 0) return std::nullopt;
    return ray.origin + ray.direction * distance;
}

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPoint(const Transform& plane, Vector2 point,
                                                                     const Camera* camera) {
    const std::optional<Vector3> world = ScreenPointToWorldPoint(plane, point, camera);
    if (!world) return std::nullopt;
    // Dropping z loses nothing of note: the point lies on the plane, where local z is 0 up to
    // rounding.
    return Vector2(plane.InverseTransformPoint(*world));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 point,
                                                        const Camera* camera) {
    // Scaled to nothing, every point would map into the rectangle.
    const Matrix4& axes = rect.LocalToWorld();
    if (Vector3(axes[0]) == Vector3() || Vector3(axes[1]) == Vector3()) return false;
    const std::optional<Vector2> local = ScreenPointToLocalPoint(rect, point, camera);
    return local && rect.GetRect().Contains(*local);
}

void Camera::Describe(Class<Camera>& type) {
    type.Summary(
            "Looks along its object's z axis, and draws what it sees onto the screen or into a texture. Enabled "
            "cameras draw in every frame, in order of `depth`.")
        .StoredField("orthographic", &Camera::orthographic)
        .Doc("Whether it draws without perspective, `orthographicSize` high; otherwise through `fieldOfView`.")
        .StoredField("orthographicSize", &Camera::orthographicSize)
        .Doc("Half the height of the view in world units, when it is orthographic.")
        .StoredField("fieldOfView", &Camera::fieldOfView)
        .Doc("The vertical angle of the view in degrees, when it is not orthographic.")
        .StoredField("nearClipPlane", &Camera::nearClipPlane)
        .Doc("The nearest distance in front of the camera that it draws.")
        .StoredField("farClipPlane", &Camera::farClipPlane)
        .Doc("The farthest distance in front of the camera that it draws.")
        .StoredField("rect", &Camera::rect)
        .Doc("The viewport, in 0..1 of the target.")
        .StoredField("cullingMask", &Camera::cullingMask)
        .Doc("The layers it draws, one bit for each layer; -1 for all.")
        .StoredField("depth", &Camera::depth)
        .Doc("Its place in the order of drawing: a lower depth draws first.")
        .StoredField("clearFlags", &Camera::clearFlags)
        .Doc("What it clears before drawing, a `CameraClearFlags`.")
        .StoredField("backgroundColor", &Camera::backgroundColor)
        .Doc("The `Color` it clears to with `SolidColor`.")
        .StoredField("targetTexture", &Camera::targetTexture)
        .Doc("The `RenderTexture` it draws into; nil for the screen.")
        .StaticProperty("main", &Main)
        .Doc("The first enabled camera whose object has the tag \"MainCamera\".")
        .Property("pixelRect", &Camera::PixelRect)
        .Doc("The viewport in pixels of the target.")
        .Property("aspect", &Camera::Aspect)
        .Doc("The viewport's width over its height; 0 for an empty one.")
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Doc("Where a world point shows, in pixels of the target, with its distance in front of the camera as z.",
             {"point"})
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Doc("The world point at that pixel of the target and at the distance z in front of the camera.", {"point"})
        .Method("Render", &Camera::Render)
        .Doc("Draws now, enabled or not.");
}

void RectTransformUtility::Describe(Class<RectTransformUtility>& type) {
    type.Summary(
            "Conversions between the screen and the plane of a transform. Without a camera, as in an overlay canvas, "
            "world positions are screen pixels.")
        .Static("WorldToScreenPoint", &WorldToScreenPoint)
        .Doc("Without a camera, the point is taken to be on the screen already.", {"camera", "point"})
        .Static("ScreenPointToWorldPoint", &ScreenPointToWorldPoint)
        .Doc(
            "Where the screen point meets the plane of `plane`, a `Vector3`; nil when it misses it or the plane lies "
            "behind the camera.",
            {"plane", "point", "camera"})
        .Static("ScreenPointToLocalPoint", &ScreenPointToLocalPoint)
        .Doc("The same point in the plane's own space, a `Vector2`; nil when it misses.", {"plane", "point", "camera"})
        .Static("RectangleContainsScreenPoint", &RectangleContainsScreenPoint)
        .Doc("Whether the screen point falls inside the rectangle; false for a rectangle scaled to nothing.",
             {"rect", "point", "camera"});
}

KILN_CLASS(Camera, Behaviour);
KILN_CLASS(RectTransformUtility);
KILN_ENUM(CameraClearFlags, SolidColor, Depth, Nothing);
KILN_ENUM_SUMMARY(CameraClearFlags,
                  "What a camera clears before it draws; with `Depth` and `Nothing`, what earlier cameras drew stays.",
                  "SolidColor: Fills the camera's rectangle with `backgroundColor` before drawing.",
                  "Depth: Clears no colour: the camera draws over what earlier cameras drew.",
                  "Nothing: Clears nothing: the camera draws over what earlier cameras drew.");

}  // namespace kiln
