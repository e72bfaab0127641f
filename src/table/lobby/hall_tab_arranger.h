#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/base/math/math.h"
#include "platform/tween/tween.h"

namespace zib {

/// One of the lobby's bottom tabs.
class HallTabObj final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<HallTabObj>& type);

    /// Kills the running moves where they stand, then tweens the size (when it is more than 0.1 off), the anchored
    /// position and the rotation. With no duration the tab is put there at once. A selected tab then draws on top.
    void ArrangeSelf(kiln::Vector3 angle, kiln::Vector3 pos, float duration);
    void Set2Top();

    kiln::Handle<kiln::RectTransform> RtSelf;
    bool IsSelected = false;
    /// 1 to 5.
    int32_t TabIndex = 0;
    kiln::Vector2 NormalSize{120, 120};
    kiln::Vector2 RiseUpSize{150, 150};

private:
    kiln::Tween m_PosTween;
    kiln::Tween m_RotTween;
    kiln::Tween m_SizeTween;
};

/// Lays the lobby's tabs out on an arc like a fanned hand; the selected tab rises out of the fan, grows and draws on
/// top. `Instance` answers the arranger that woke first and still lives, and never makes one.
class HallTabArranger final : public SingletonBehaviour<HallTabArranger> {
public:
    static void Describe(kiln::Class<HallTabArranger>& type);
    static kiln::Handle<HallTabArranger> Instance();

    /// Does nothing when the selected tab has that index already. An index that no tab has leaves none raised.
    void SelectTab(int32_t index);

    /// Degrees between neighbouring tabs.
    float TabSpace = 5;
    /// Degrees of the gap around the raised tab.
    float RiseUpTabSpace = 6;
    /// The widest span of the fan, in degrees.
    float TabRangeMax = 45;
    float Radius = 1500;
    /// Centred on the vertical, else starting at it.
    bool IsSymmetry = true;
    bool IsRevertAngle = false;
    /// How far the raised tab moves out along its radius.
    float RiseUpHight = 120;
    float TweenDuration = 0.2f;
    /// Degrees added to the first tab's rotation and taken from the last one's.
    float SideRotateCorrect = 20;

private:
    void OnWake() override;
    /// Gathers the active tabs below, in the order of their places in the fan.
    void CollectTabs();
    void Arrange(float duration, int32_t raisedIndex);
    /// The place in the fan, from the left, of a tab index; 6 for an index outside the table.
    static int PlaceOf(int32_t tabIndex);

    /// The place in the fan, from the left, of each tab index from 1 to 5.
    static constexpr int _tabSort[] = {0, 4, 3, 2, 5, 1};
    std::vector<kiln::Handle<HallTabObj>> _tabsList;
    kiln::Handle<HallTabObj> _selectedTab;
};

}  // namespace zib
