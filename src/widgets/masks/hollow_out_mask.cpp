/*
 * Decides for each pointer test whether a point lies in one of several rectangular holes, and
 * reports clicks to a script function. IsRaycastLocationValid records the point and its result for
 * each hole and asks for a check; the next OnUpdate looks for a click and passes those recorded
 * results on. A frame with no pointer test since the last update is skipped. InitHollow replaces
 * the holes and drops any press in progress.
 */
#include "widgets/masks/hollow_out_mask.h"

#include "core/scripts/lua_host_manager.h"
#include "platform/device/input.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

using namespace kiln;

namespace {

/// How near a touch must be to the tested point to be the one that was tested.
constexpr float kSameTouchSquared = 0.001f;
constexpr int kPrimaryButton = 0;

// The edges belong to the hole. A hole of (10, 20, 100, 40) spans x from -40 to 60 and y from 0 to
// 40, so (60, 40) is inside and (61, 20) is outside.
bool IsOutside(Vector2 point, Vector4 hole) {
    const Vector2 half = Vector2(hole.z, hole.w) / 2.0f;
    return point.x < hole.x - half.x || point.x > hole.x + half.x || point.y < hole.y - half.y ||
           point.y > hole.y + half.y;
}

}  // namespace

void HollowOutMask::OnWake() {
    _cacheTrans = GetGameObject().FindRectTransform();
    // The global is looked up once, so the script must have defined it before this element wakes.
    // If there is no script environment or no such function, OnUpdate skips the call.
    if (LuaHostManager::m_LuaEnv) {
        _onRaycastCallback = LuaHostManager::m_LuaEnv->Globals()["OnHollowOutMaskRaycast"].Or<Function>(nullptr);
    }
}

void HollowOutMask::InitHollow(std::vector<Vector4> target, bool blockHollowRaycast) {
    _targetBound = std::move(target);
    _blockHollowRaycast = blockHollowRaycast;
    // A press made on the old holes must not be completed by a release on the new ones.
    _isDown = {};
    _curIsOutHollowArray.assign(_targetBound.size(), true);
}

// Returning true means that this element takes the pointer. With two holes and a point in the
// second, the array becomes true, false, and the point passes through unless _blockHollowRaycast
// is set. With no holes the whole element blocks. If several points are tested before an update,
// the last one counts.
bool HollowOutMask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) {
    if (!_cacheTrans) return true;
    _curScreenPos = screenPoint;
    const std::optional<Vector2> local =
        RectTransformUtility::ScreenPointToLocalPoint(*_cacheTrans, screenPoint, camera);
    // A point that cannot reach the element's plane lies in no hole.
    _curIsOutHollow = true;
    // The holes are a public, stored field and can be set without InitHollow, so the array is
    // fitted to them here.
    _curIsOutHollowArray.resize(_targetBound.size());
    for (size_t i = 0; i < _targetBound.size(); ++i) {
        const bool outside = !local || IsOutside(*local, _targetBound[i]);
        _curIsOutHollowArray[i] = outside;
        _curIsOutHollow = _curIsOutHollow && outside;
    }
    _needCheckClick = true;
    return _curIsOutHollow || _blockHollowRaycast;
}

void HollowOutMask::OnUpdate() {
    if (!_needCheckClick) return;
    _isClick = CheckMouse();
    // CheckTouches stands first so that it runs even after a mouse click; the other way round, ||
    // would skip it and its press state would go stale.
    _isClick = CheckTouches() || _isClick;
    if (_isClick && _onRaycastCallback) _onRaycastCallback.Call(_curIsOutHollow, _curIsOutHollowArray);
    _isClick = false;
    _needCheckClick = false;
}

// A click needs press and release on the same side. A press in a hole sets kInside; if the release
// comes outside, kOutside is looked up, which is false, so no click results. Either way the
// release clears both sides.
bool HollowOutMask::CheckMouse() {
    const Side side = _curIsOutHollow ? kOutside : kInside;
    if (Input::GetMouseButtonDown(kPrimaryButton)) _isDown[side] = true;
    if (!Input::GetMouseButtonUp(kPrimaryButton)) return false;
    const bool clicked = _isDown[side];
    _isDown = {};
    return clicked;
}

bool HollowOutMask::CheckTouches() {
    bool clicked = false;
    for (const Touch& touch : Input::Touches()) {
        const Vector2 gap = touch.position - _curScreenPos;
        // A gap of (0.02, 0.02) has a squared length of 0.0008 and passes; (0.03, 0.02) gives
        // 0.0013 and is skipped.
        if (glm::dot(gap, gap) > kSameTouchSquared) continue;
        if (touch.phase == TouchPhase::Began) _isDown[kOutside] = true;
        if (touch.phase == TouchPhase::Ended) {
            clicked = clicked || _isDown[kOutside];
            _isDown[kOutside] = false;
        }
    }
    return clicked;
}

void HollowOutMask::Describe(Class<HollowOutMask>& type) {
    type.Summary(
            "A blocking element with rectangular holes, through which the pointer reaches the UI below. Every click is "
            "told to the script global \"OnHollowOutMaskRaycast\" with whether it fell outside all holes, and outside "
            "each one.")
        .StoredField("_targetBound", &HollowOutMask::_targetBound)
        .Doc("The holes, each its centre's x and y, its width and its height, in the element's local space.")
        .StoredField("_blockHollowRaycast", &HollowOutMask::_blockHollowRaycast)
        .Doc("The holes take the pointer too, and are still reported.")
        .Method("InitHollow", &HollowOutMask::InitHollow)
        .Doc(
            "Each hole is (centre x, centre y, width, height) in the element's local space. With `blockHollowRaycast` "
            "the holes take the pointer too, and are still reported.",
            {"target", "blockHollowRaycast"});
}

KILN_CLASS(HollowOutMask, Behaviour);

}  // namespace zib
