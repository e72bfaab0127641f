#pragma once

#include <vector>

#include "platform/render/camera.h"

namespace zib {

/// Turns objects every frame to face as a camera faces, or away from it: its direct children, when it collects them,
/// and the extra objects.
class LookAtCameraForward final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<LookAtCameraForward>& type);

    kiln::Handle<kiln::Camera> camera;
    bool look_forward = false;
    bool collect_child = true;
    std::vector<kiln::Handle<kiln::GameObject>> extra_goes;
    /// Filled when it wakes.
    std::vector<kiln::Handle<kiln::GameObject>> all_goes;

private:
    void OnWake() override;
    void OnUpdate() override;
};

}  // namespace zib
