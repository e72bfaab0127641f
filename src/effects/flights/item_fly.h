#pragma once

#include <array>

#include "effects/flights/item_fly_data.h"
#include "effects/movers/bezier_move.h"
#include "platform/tween/tween.h"

namespace zib {

/// Flies a reward item, or one of several copies of it, into place: on an arc that first swings away when the object
/// has a `BezierMove`, and straight otherwise. Points are in the world. The waits run on the UTC clock, and only while
/// the object is active; the flight runs in game time.
class ItemFly final : public kiln::Behaviour, public ItemFlyDataRef {
public:
    static void Describe(kiln::Class<ItemFly>& type);

    // In the order in which they are called.
    void SetFlyTyp(int id);
    void SetFunc(kiln::Action onShow, kiln::Action startMove);
    /// For a single item.
    void SetBasePos(kiln::Vector3 startPos, kiln::Vector3 endPos);
    /// For a copy, which is put on a half circle below the centre; before or after `SetItemInfo`.
    void SetChildBasePos(kiln::Vector3 centre, kiln::Vector3 endPos);
    /// Indices count from 1; a single item has the `child` 0.
    void SetItemInfo(int itemIdx, int child, int children);
    /// No item flies before the last copy that has been set up so far has appeared.
    void StartMove(kiln::Action onEndMove, kiln::Action onEnd, bool restPos);

    /// Deactivates the object on arrival, after which only an end notification without a wait is sent.
    bool flyEndDisEable = false;

private:
    /// A moment of the UTC clock that may be pending.
    class DueTime {
    public:
        void SetIn(float seconds);
        void Clear() { m_Milliseconds.reset(); }
        /// True once, when the moment has come.
        bool Take();

    private:
        std::optional<double> m_Milliseconds;
    };

    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override { onItemShow = onStartMove = onFlyEnd = onDisenable = nullptr; }

    const kiln::Handle<BezierMove>& Mover();
    void Spread();
    void BuildControlPoints();
    void FlyStraight(bool restPos);
    void FlyArc();
    void StartScaleTween();
    kiln::Tween Eased(kiln::Tween tween) const;
    void FlyOver();

    static inline float maxShowWait = 0;  ///< Shared by all items of all flights.

    kiln::Handle<BezierMove> bezierMove;
    int childIdx = 0;
    int childCount = 0;
    float flyWaitTime = 0;
    DueTime curFlyWaitTime;
    DueTime curShowWaitTime;
    DueTime curDisenableWaitTime;
    std::array<kiln::Vector3, 4> movePos;  ///< The start, the two control points and the end.
    kiln::Action onItemShow;
    kiln::Action onStartMove;
    kiln::Action onFlyEnd;
    kiln::Action onDisenable;
    kiln::Vector3 centrePos;
    bool m_IsSpread = false;  ///< The flight that is being set up starts on the half circle.
};

}  // namespace zib
