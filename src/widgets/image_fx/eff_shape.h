#pragma once

#include <string>

#include "platform/particles/particle_system.h"
#include "widgets/image/ui_image.h"

namespace zib {

/// Particles that start on the outline of a jigsaw piece's picture: the first path of the picture's polygon, or else
/// its rectangle. Set once each time it is enabled, by the `EffShapeParent` above it.
class EffShapeChild final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<EffShapeChild>& type);

    /// Nothing without the image's picture.
    void SetShape(const kiln::Handle<kiln::Graphic>& img);
    /// The emission mesh for a picture, and the offset of its polygon from the picture's corner.
    kiln::Ref<kiln::Mesh> CreateMesh(const kiln::Ref<kiln::Texture>& te, kiln::Vector3& pos);

    kiln::Handle<kiln::ParticleSystem> particleSystem;
    bool isChanged = false;
    std::string ownerId;

private:
    void OnWake() override { ownerId = std::string(GetGameObject().Name()) + "_EffShapeChild"; }
    void OnEnable() override;
    void OnDisable() override;
};

/// Gives its piece's outline to the particles below it, whenever its children change.
class EffShapeParent final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<EffShapeParent>& type);

    kiln::Handle<UIImage> image;

private:
    void OnChildrenChanged() override;
};

}  // namespace zib
