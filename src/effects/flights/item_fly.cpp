#include "effects/flights/item_fly.h"

#include "core/util/utilities.h"
#include "effects/flights/flight_support.h"
#include "platform/base/log.h"
#include "platform/tween/transform_tweens.h"

namespace zib {

using namespace kiln;

void ItemFly::DueTime::SetIn(float seconds) {
    m_Milliseconds = Utilities::GetClientUTCTimeMillisecond() + seconds * 1000;
}

bool ItemFly::DueTime::Take() {
    if (!m_Milliseconds || Utilities::GetClientUTCTimeMillisecond() < *m_Milliseconds) return false;
    Clear();
    return true;
}

const Handle<BezierMove>& ItemFly::Mover() {
    if (!bezierMove) bezierMove = GetComponent<BezierMove>();
    return bezierMove;
}

void ItemFly::SetFlyTyp(int id) {
    if (const ItemFlyDataRef* const type = ItemFlyData::Find(id)) static_cast<ItemFlyDataRef&>(*this) = *type;
}

void ItemFly::SetFunc(Action onShow, Action startMove) {
    onItemShow = std::move(onShow);
    onStartMove = std::move(startMove);
}

void ItemFly::SetBasePos(Vector3 startPos, Vector3 endPos) {
    movePos.front() = centrePos = startPos;
    movePos.back() = endPos;
    m_IsSpread = false;
    BuildControlPoints();
}

void ItemFly::SetChildBasePos(Vector3 centre, Vector3 endPos) {
    centrePos = centre;
    movePos.back() = endPos;
    m_IsSpread = true;
    Spread();
}

void ItemFly::Spread() {
    const auto step = static_cast<float>(childCount == 0 ? 0 : 180 / childCount);
    const bool goesLeft = centrePos.x > movePos.back().x;
    const float angle = glm::radians(goesLeft ? 360 - step * childIdx : 180 + step * (childIdx - 1.0f));
    const Vector2 shift(goesLeft ? -childOffest.y : childOffest.y, -childOffest.x);
    movePos.front() = Vector3(Vector2(centrePos) + radius * Vector2(std::cos(angle), std::sin(angle)) + shift, 0);
    GetTransform().SetPosition(movePos.front());
    BuildControlPoints();
}

void ItemFly::BuildControlPoints() {
    if (!Mover()) return;
    const float distance = glm::distance(movePos.front(), movePos.back());
    const Vector2 away(centrePos.x > movePos.back().x ? 1 : -1, centrePos.y > movePos.back().y ? 1 : -1);
    for (size_t i = 0; i < rotios.size(); ++i) {
        Vector3& point = At(movePos, i + 1);
        point = Vector3(Vector2(centrePos) + away * distance * rotios[i], point.z);
    }
    bezierMove->SetCtrlPoints(movePos[1], movePos[2]);
}

void ItemFly::SetItemInfo(int itemIdx, int child, int children) {
    childIdx = child;
    childCount = children;
    flyWaitTime = itemFlyWait * (itemIdx - 1.0f);
    if (childIdx <= 0) {
        maxShowWait = 0;
        return;
    }
    // The place depends on the index, which may come after the centre.
    if (m_IsSpread) Spread();

    const float showWaitTime = childShowSpace * (childIdx - 1);
    flyWaitTime += childFlyWait + childFlySpace * (childIdx - 1);
    maxShowWait = std::max(maxShowWait, showWaitTime);
    if (showWaitTime > 0) {
        curShowWaitTime.SetIn(showWaitTime);
    } else if (onItemShow) {
        onItemShow();
    }
}

void ItemFly::StartMove(Action onEndMove, Action onEnd, bool restPos) {
    onFlyEnd = std::move(onEndMove);
    onDisenable = std::move(onEnd);
    flyWaitTime += maxShowWait + startFlyWait;
    m_IsSpread = false;
    DisableParentLayout(GetGameObject());
    if (!Mover()) return FlyStraight(restPos);

    bezierMove->SetOnMoveEndAction(Bind(this, &ItemFly::FlyOver));
    flyWaitTime > 0 ? curFlyWaitTime.SetIn(flyWaitTime) : FlyArc();
}

void ItemFly::FlyStraight(bool restPos) {
    Tween::KillAllOf(GetTransform());
    if (restPos) GetTransform().SetPosition(movePos.front());
    if (onStartMove) onStartMove();
    StartScaleTween();
    Eased(TweenPosition(GetTransform(), movePos.back(), duration))
        .SetDelay(flyWaitTime)
        .OnComplete(Bind(this, &ItemFly::FlyOver));
}

void ItemFly::FlyArc() {
    if (onStartMove) onStartMove();
    Tween::KillAllOf(GetTransform());
    StartScaleTween();
    bezierMove->StartMove(movePos.front(), movePos.back(), duration * 1000, speedCureve, true, false);
}

void ItemFly::StartScaleTween() {
    if (GetTransform().LocalScale().x != scaleValue) Eased(TweenScale(GetTransform(), Vector3(scaleValue), duration));
}

Tween ItemFly::Eased(Tween tween) const {
    return speedCureve ? tween.SetEase(*speedCureve) : tween;
}

void ItemFly::FlyOver() {
    try {
        if (flyEndDisEable) GetGameObject().SetActive(false);
        if (onFlyEnd) onFlyEnd();
    } catch (const std::exception& error) {
        Log::Error("ItemFly of FlyOver error, msg: {0}", error);
    }
    if (onDisenable) disEnableWait > 0 ? curDisenableWaitTime.SetIn(disEnableWait) : onDisenable();
}

void ItemFly::OnEnable() {
    maxShowWait = 0;
    curFlyWaitTime.Clear();
    curShowWaitTime.Clear();
    curDisenableWaitTime.Clear();
}

void ItemFly::OnUpdate() {
    if (curFlyWaitTime.Take()) FlyArc();
    if (curShowWaitTime.Take() && onItemShow) onItemShow();
    if (curDisenableWaitTime.Take() && onDisenable) onDisenable();
}

void ItemFly::Describe(Class<ItemFly>& type) {
    ItemFlyDataRef::Describe(type);
    type.Summary(
            "Flies a reward item, or one of several copies of it, into place: on an arc that first swings away when "
            "the object has a `BezierMove`, and straight otherwise. Points are in the world. The waits run on the UTC "
            "clock, and only while the object is active; the flight runs in game time.")
        .StoredField("bezierMove", &ItemFly::bezierMove)
        .Doc("The `BezierMove` that flies the arc; nil flies straight.")
        .StoredField("flyEndDisEable", &ItemFly::flyEndDisEable)
        .Doc(
            "Whether the object is deactivated on arrival, after which only an end notification without a wait is "
            "sent.")
        .Method("SetFlyTyp", &ItemFly::SetFlyTyp)
        .Doc("Takes the timing and shape of that fly type from the fly data; an unknown id keeps what it has.", {"id"})
        .Method("SetFunc", &ItemFly::SetFunc)
        .Doc("Sets what is called when the item appears and when it sets off.", {"onShow", "startMove"})
        .Method("SetBasePos", &ItemFly::SetBasePos)
        .Doc("For a single item.", {"startPos", "endPos"})
        .Method("SetChildBasePos", &ItemFly::SetChildBasePos)
        .Doc("For a copy, which is put on a half circle below the centre; before or after `SetItemInfo`.",
             {"centre", "endPos"})
        .Method("SetItemInfo", &ItemFly::SetItemInfo)
        .Doc("Indices count from 1; a single item has the `child` 0.", {"itemIdx", "child", "children"})
        .Method("StartMove", &ItemFly::StartMove)
        .Doc("No item flies before the last copy that has been set up so far has appeared.",
             {"onEndMove", "onEnd", "restPos"});
}

KILN_CLASS(ItemFly, Behaviour);

}  // namespace zib
