#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/reflect/value.h"
#include "platform/toolkit/events/handlers.h"

namespace zib {

/// A blocking element with rectangular holes, through which the pointer reaches the UI below. Every click is told to
/// the script global "OnHollowOutMaskRaycast" with whether it fell outside all holes, and outside each one.
class HollowOutMask final : public kiln::Behaviour, public kiln::IRaycastFilter {
public:
    static void Describe(kiln::Class<HollowOutMask>& type);

    /// Each hole is (centre x, centre y, width, height) in the element's local space. With `blockHollowRaycast` the
    /// holes take the pointer too, and are still reported.
    void InitHollow(std::vector<kiln::Vector4> target, bool blockHollowRaycast);

    /// Remembers the point for the click test of this frame's update.
    bool IsRaycastLocationValid(kiln::Vector2 screenPoint, const kiln::Camera* camera) override;

    std::vector<kiln::Vector4> _targetBound;
    bool _blockHollowRaycast = false;

private:
    enum Side { kOutside, kInside };

    void OnWake() override;
    void OnUpdate() override;
    /// Whether the press and release of this frame make a click.
    bool CheckMouse();
    bool CheckTouches();

    kiln::Handle<kiln::RectTransform> _cacheTrans;
    kiln::Function _onRaycastCallback;
    std::array<bool, 2> _isDown{};
    bool _isClick = false;
    bool _needCheckClick = false;
    kiln::Vector2 _curScreenPos;
    bool _curIsOutHollow = true;
    std::deque<bool> _curIsOutHollowArray;
};

}  // namespace zib
