#pragma once

#include "platform/base/math/math.h"
#include "platform/scene/component.h"

namespace zib {

/// Scales and places its object as another rect grows or shrinks from its reference size: the scale follows the
/// larger of the two ratios, and the place each ratio along its own axis.
class SizeFit final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<SizeFit>& type);

    /// Null is ignored.
    void InitData(const kiln::Handle<kiln::GameObject>& obj);
    /// Takes the reference size and place from how things stand now.
    void CollectInfo();

    kiln::Handle<kiln::GameObject> FollowObj;
    kiln::Handle<kiln::RectTransform> followRect;
    kiln::Vector2 defPos;
    kiln::Vector2 followDefSize;
    kiln::Vector2 curFollowSize;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace zib
