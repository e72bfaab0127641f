#pragma once

#include <optional>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// With `Depth` and `Nothing`, what earlier cameras drew stays.
enum class CameraClearFlags { SolidColor = 2, Depth, Nothing };

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

/// Looks along its object's z axis, and draws what it sees onto the screen or into a texture. Enabled cameras draw in
/// every frame, in order of `depth`.
class Camera final : public Behaviour {
public:
    static void Describe(Class<Camera>& type);

    /// The first enabled camera whose object has the tag "MainCamera".
    static Handle<Camera> Main();
    /// The enabled cameras, in the order in which they were enabled.
    static const std::vector<Handle<Camera>>& All();

    bool Sees(int layer) const { return (static_cast<uint32_t>(cullingMask) >> layer & 1) != 0; }
    /// The viewport in pixels of the target.
    Rect PixelRect() const;
    float Aspect() const;
    /// The world height that the viewport spans at a distance in front of the camera.
    float ViewHeightAt(float distance) const;
    /// Ignores the object's scale. In view space z is the distance in front of the camera.
    Matrix4 WorldToView() const;
    Matrix4 Projection() const;

    // A screen point's z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    /// Draws now, enabled or not.
    void Render();

    bool orthographic = true;
    float orthographicSize = 5;  ///< Half the height.
    float fieldOfView = 60;      ///< Vertical.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  ///< The viewport, in 0..1 of the target.
    int32_t cullingMask = -1;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Black();
    Ref<RenderTexture> targetTexture;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Conversions between the screen and the plane of a transform. Without a camera, as in an overlay canvas, world
/// positions are screen pixels.
class RectTransformUtility {
public:
    static void Describe(Class<RectTransformUtility>& type);

    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 point);
    // Nothing when the ray through the point runs along the plane or away from it.
    static std::optional<Vector3> ScreenPointToWorldPoint(const Transform& plane, Vector2 point, const Camera* camera);
    static std::optional<Vector2> ScreenPointToLocalPoint(const Transform& plane, Vector2 point, const Camera* camera);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 point, const Camera* camera);
};

}  // namespace kiln
