#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace kiln {

class Camera;

/// A draw shows where `reference & readMask` compares so with `stencil & readMask`, and there does `pass`.
struct StencilState {
    enum class Test : uint8_t { Always, Equal, NotEqual };
    enum class Operation : uint8_t { Keep, Replace, Zero, Increment, Decrement };

    Test test = Test::Always;
    Operation pass = Operation::Keep;
    uint8_t reference = 0;
    uint8_t readMask = 0xFF;
    uint8_t writeMask = 0xFF;

    bool operator==(const StencilState&) const = default;
};

/// One draw call. It may be kept from frame to frame. When its mesh, its material, its shader or a texture that it uses
/// has been destroyed, nothing is drawn. There is no depth buffer and no culling: later draws cover earlier ones.
struct Draw {
    static constexpr uint32_t kAllIndices = UINT32_MAX;

    Handle<Mesh> mesh;
    uint32_t firstIndex = 0;
    uint32_t indexCount = kAllIndices;
    Matrix4 model;  ///< From the mesh's space to the world; in the overlay, to screen pixels.
    Handle<Material> material;
    Handle<Texture> texture;                    ///< Unless null, takes the place of "_MainTex".
    const PropertyBlock* properties = nullptr;  ///< Values that hold over the material's.
    std::optional<Rect> clip;                   ///< In the mesh's space. Works with every shader.
    StencilState stencil;
    bool writesColor = true;
    bool discardsTransparent = false;  ///< So that a mask's stencil takes the shape of its picture.
};

/// Where a run of draws stands among the others: by layer, order and queue, then from far to near, then as submitted.
struct SortKey {
    int sortingLayerId = 0;
    int sortingOrder = 0;
    Vector3 position;  ///< In the world.
    int renderQueue = Material::kDefaultQueue;
};

/// The draws for one camera, or for the overlay.
class DrawList {
public:
    /// Null for the overlay, which is drawn over all cameras and measured in screen pixels from the bottom left.
    const Camera* GetCamera() const { return m_Camera; }

    /// Starts a run. The draws that are added to it stay together and keep their order.
    void Begin(const SortKey& key);
    void Add(const Draw& draw);

    /// Empties the list, asks every source for its draws, and sorts them. Allocates nothing once it has grown.
    void Collect(const Camera* camera);
    /// In drawing order, after `Collect`.
    std::span<const Draw> Draws() const { return m_Sorted; }

private:
    struct Run {
        int layerValue;
        int order;
        int queue;
        float nearness;
        size_t first;
        size_t count;
    };

    const Camera* m_Camera = nullptr;
    Matrix4 m_WorldToView;
    std::vector<Run> m_Runs;
    std::vector<Draw> m_Submitted;
    std::vector<Draw> m_Sorted;
};

/// Anything that has something to draw: a canvas, a renderer.
class DrawSource {
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;

    /// Called for each camera that draws, and for the overlay. The source decides whether it shows there
    /// (`Camera::Sees`). It must not change the scene or run scripts, and is not called in frames that nobody sees.
    virtual void Submit(DrawList& list) = 0;

protected:
    ~DrawSource() { SetDrawing(false); }

    /// Only a source that is drawing is asked: switch it on when enabled and off when disabled.
    void SetDrawing(bool drawing);

private:
    static constexpr size_t kNotDrawing = SIZE_MAX;

    friend class DrawList;

    size_t m_Slot = kNotDrawing;
};

}  // namespace kiln
