#pragma once

#include <memory>
#include <string>

#include "platform/render/camera.h"
#include "platform/toolkit/canvas/canvas_element.h"

namespace kiln {

class CanvasBatch;

/// In the overlay a world unit is a screen pixel. With a camera the canvas fills its view at the plane distance, and
/// without one it is an overlay. In world space it is placed like any other object.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// A set of bits.
enum class ShaderChannels { None = 0, TexCoord1 = 1, TexCoord2 = 2, TexCoord3 = 4, Normal = 8, Tangent = 16 };

constexpr ShaderChannels operator|(ShaderChannels a, ShaderChannels b) {
    return static_cast<ShaderChannels>(static_cast<int>(a) | static_cast<int>(b));
}

/// Draws the graphics on and below its object, in the order of the hierarchy, for the cameras that see its layer.
///
/// The topmost canvas of a tree is its root, whose mode, camera and scale hold for all. A nested canvas draws in its
/// place among its parent's graphics, unless it overrides the sorting; it then also escapes the masks above it. A
/// disabled canvas hides everything below it.
class Canvas final : public CanvasElement {
public:
    static void Describe(Class<Canvas>& type);

    Canvas();
    ~Canvas() override;

    /// The nearest canvas on the object or above it; null when there is none.
    static Canvas* Above(const GameObject* object);
    /// Brings every canvas's placement, layouts and meshes up to date now, as the `Layout` stage of each frame does.
    static void ForceUpdateCanvases();

    Canvas* ParentCanvas() const { return Above(GetGameObject().Parent()); }
    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas& RootCanvas() const;
    /// The canvas whose sorting this one has: the nearest that overrides it, or the root.
    Canvas& SortingCanvas() const;

    // These read the root's value, and write this canvas's own.
    RenderMode GetRenderMode() const { return RootCanvas().m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    Handle<Camera> WorldCamera() const { return RootCanvas().m_WorldCamera; }
    void SetWorldCamera(Handle<Camera> camera);
    float PlaneDistance() const { return RootCanvas().m_PlaneDistance; }
    void SetPlaneDistance(float distance);
    /// Screen pixels for each local unit.
    float ScaleFactor() const { return RootCanvas().m_ScaleFactor; }
    void SetScaleFactor(float factor);
    /// The texels of a sprite that make one local unit, relative to the sprite's own pixels per unit.
    float ReferencePixelsPerUnit() const { return RootCanvas().m_ReferencePixelsPerUnit; }

    /// The camera to convert screen points with; null for an overlay.
    Camera* EventCamera() const;
    /// The pixels that the root covers: the screen, or its camera's viewport.
    Vector2 DisplaySize() const;

    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides);

    // A nested canvas that does not override the sorting reads its parent's, and ignores writes.
    int SortingOrder() const { return SortingCanvas().m_SortingOrder; }
    void SetSortingOrder(int order);
    const std::string& SortingLayerName() const { return SortingCanvas().m_SortingLayerName; }
    /// An unknown name stands for "Default".
    void SetSortingLayerName(const std::string& name);
    int SortingLayerId() const;
    void SetSortingLayerId(int id);

    /// What the canvas's shaders are said to need. Vertices carry every channel regardless.
    ShaderChannels AdditionalShaderChannels() const { return m_Channels; }
    void SetAdditionalShaderChannels(ShaderChannels channels) { m_Channels = channels; }
    void AddShaderChannels(ShaderChannels channels) { m_Channels = m_Channels | channels; }

    /// True when this and every canvas above it are enabled.
    bool IsShown() const;
    /// The graphics that are sorted with this canvas, which must be a sorting canvas.
    CanvasBatch& Batch();

private:
    friend class CanvasList;
    friend class CanvasScaler;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void ListIn(CanvasParts& parts) override { parts.canvas = this; }

    bool IsOverlay() const;
    bool SortsItself() const { return m_OverrideSorting || IsRootCanvas(); }
    /// Sizes and places a root in screen space.
    void Fit();
    void NotifyGraphics();

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    float m_ScaleFactor = 1;
    float m_ReferencePixelsPerUnit = 100;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    std::string m_SortingLayerName = "Default";
    ShaderChannels m_Channels = ShaderChannels::None;
    std::unique_ptr<CanvasBatch> m_Batch;
};

}  // namespace kiln
