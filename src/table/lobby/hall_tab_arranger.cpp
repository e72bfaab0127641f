/*
 * Spreads the lobby's tabs over an arc and moves them whenever the selection changes. On waking,
 * the arranger gathers its tabs in fan order and places them at once; SelectTab later moves the
 * selected flag and arranges again with a tween. Arrange works out angle, position and tilt for
 * each tab and hands them to HallTabObj::ArrangeSelf, which picks the size from the tab's own
 * flag. That flag must therefore be set before Arrange runs.
 */
#include "table/lobby/hall_tab_arranger.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/transform_tweens.h"

namespace zib {

using namespace kiln;

namespace {

// Compared with the distance over width and height together: going from 120 by 120 to 150 by 150
// is about 42.4, far above it, while rounding leftovers start no tween.
constexpr float kSizeTolerance = 0.1f;

float Radians(float degrees) {
    return degrees * static_cast<float>(M_PI) / 180;
}

}  // namespace

int HallTabArranger::PlaceOf(int32_t tabIndex) {
    // The range test guards the array access. The table maps a tab index to a place, not the
    // reverse: index 5 has place 1, then come 3, 2, 1 and 4, so the fan reads 5, 3, 2, 1, 4. Entry
    // 0 is never read.
    return tabIndex >= 1 && tabIndex <= 5 ? _tabSort[tabIndex] : 6;
}

void HallTabObj::ArrangeSelf(Vector3 angle, Vector3 pos, float duration) {
    // Running tweens must go first, or old and new ones would write the same properties. It also
    // makes the size check below measure the size at which the tab really stopped, so a tab
    // reselected halfway still grows to its full size.
    for (Tween* running : {&m_PosTween, &m_RotTween, &m_SizeTween}) std::exchange(*running, {}).Kill();
    // The arranger lays the fan out as it wakes, which may come before the tabs wake.
    if (!RtSelf) RtSelf = GetRectTransform();
    RectTransform& rect = *RtSelf;
    const Vector2 size = IsSelected ? RiseUpSize : NormalSize;
    const bool resize = glm::distance(rect.SizeDelta(), size) > kSizeTolerance;
    const Vector2 place(pos.x, pos.y);
    if (duration <= 0) {
        if (resize) rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(place);
        rect.SetLocalEulerAngles(angle);
    } else {
        if (resize) m_SizeTween = TweenSizeDelta(rect, size, duration);
        m_PosTween = TweenAnchoredPosition(rect, place, duration);
        m_RotTween = TweenLocalRotation(rect, angle, duration);
    }
    if (IsSelected) Set2Top();
}

void HallTabObj::Set2Top() {
    // Siblings are drawn in order, the last one on top. This changes the hierarchy but not the
    // fan, since the arranger keeps its own sorted list.
    GetTransform().SetAsLastSibling();
}

Handle<HallTabArranger> HallTabArranger::Instance() {
    // Null during shutdown even if the arranger still exists, so callers must test the handle.
    return isShuttingDown ? nullptr : instance;
}

void HallTabArranger::OnWake() {
    SingletonBehaviour::OnWake();
    // Arrange works on the gathered list, so collecting comes first. Duration 0 places the tabs
    // without motion, and index 0 raises none.
    CollectTabs();
    Arrange(0, _selectedTab ? _selectedTab->TabIndex : 0);
}

void HallTabArranger::CollectTabs() {
    _tabsList = GetComponentsInChildren<HallTabObj>();
    for (const Handle<HallTabObj>& tab : _tabsList) {
        // A tab with a wrong index is reported but kept; place 6 sorts it behind the valid ones.
        if (PlaceOf(tab->TabIndex) > 5)
            Log::Error("the tab {0} has the index {1}, not 1 to 5", tab->Name(), tab->TabIndex);
    }
    // Stable, so that tabs of one index keep the order of the hierarchy.
    std::ranges::stable_sort(_tabsList, {}, [](const Handle<HallTabObj>& tab) { return PlaceOf(tab->TabIndex); });
}

void HallTabArranger::SelectTab(int32_t index) {
    if (_selectedTab && _selectedTab->TabIndex == index) return;
    // The old tab loses its flag before the search, so an unknown index leaves none selected and
    // the Arrange below lets the old tab sink back.
    if (_selectedTab) _selectedTab->IsSelected = false;
    _selectedTab = nullptr;
    // The list is pruned of dead tabs only in Arrange, so handles are tested here.
    const auto found =
        std::ranges::find_if(_tabsList, [index](const auto& tab) { return tab && tab->TabIndex == index; });
    if (found != _tabsList.end()) {
        _selectedTab = *found;
        _selectedTab->IsSelected = true;
    }
    Arrange(TweenDuration, _selectedTab ? _selectedTab->TabIndex : 0);
}

void HallTabArranger::Arrange(float duration, int32_t raisedIndex) {
    // Dead handles must go before the search below, which dereferences each one, and before the
    // count, so that the fan closes up.
    std::erase_if(_tabsList, [](const Handle<HallTabObj>& tab) { return !tab; });
    const int n = static_cast<int>(_tabsList.size());
    if (n == 0) return;
    int raised = -1;
    if (raisedIndex > 0) {
        const auto found = std::ranges::find(_tabsList, raisedIndex, [](const auto& tab) { return tab->TabIndex; });
        if (found != _tabsList.end()) raised = static_cast<int>(found - _tabsList.begin());
    }
    float step = TabSpace;
    float span;
    if (raised >= 0) {
        // The raised tab's two neighbours stand one step plus the gap apart, which leaves n - 2
        // plain steps. Five tabs at 5 degrees with a gap of 6 span 3 * 5 + 6 = 21.
        span = (n - 2) * TabSpace + RiseUpTabSpace;
        if (span > TabRangeMax) {
            span = TabRangeMax;
            // Only the steps shrink, the gap keeps its size: ten tabs would need 46 degrees, so
            // the step becomes (45 - 6) / 8 = 4.875. With two tabs there is no step to shrink, and
            // the division would be by zero.
            if (n >= 3) step = (TabRangeMax - RiseUpTabSpace) / (n - 2);
        }
    } else {
        // With none raised every tab stands past the gap, so the fan leans one way by the gap's remainder.
        span = (n - 1) * TabSpace;
        if (span > TabRangeMax) {
            span = TabRangeMax;
            step = (TabRangeMax - RiseUpTabSpace) / (n - 1);
        }
    }
    const float side = IsRevertAngle ? -1.0f : 1.0f;
    for (int i = 0; i < n; ++i) {
        // The share of the gap that lies before tab i: none left of the raised tab, half at it,
        // all beyond it. With five tabs and the middle one raised, the angles are -10.5, -5.5, 0,
        // 5.5 and 10.5.
        const float c = raised < 0 || i > raised ? 1.0f : i == raised ? 0.5f : 0.0f;
        const float theta = (IsSymmetry ? -span / 2 : -span) + (i - c) * step + c * RiseUpTabSpace;
        const float radius = i == raised ? Radius + RiseUpHight : Radius;
        const float x = side * radius * std::sin(Radians(theta));
        // Subtracting Radius puts the top of the arc at the origin: a normal tab at angle 0 has y
        // = 0, a raised one y = 120. At 10.5 degrees a normal tab stands near x = 273, y = -25.
        const float y = radius * std::cos(Radians(theta)) - Radius;
        float z = IsRevertAngle ? theta : -theta;
        // With a single tab only this branch applies, so it gets the added correction and not the
        // subtracted one.
        if (i == 0) {
            z += SideRotateCorrect;
        } else if (i == n - 1) {
            z -= SideRotateCorrect;
        }
        _tabsList[i]->ArrangeSelf(Vector3(0, 0, z), Vector3(x, y, 0), duration);
    }
}

// Writing IsSelected from outside changes a tab's size and draw order at its next ArrangeSelf, but
// not its place: the arranger raises the tab that SelectTab remembered.
void HallTabObj::Describe(Class<HallTabObj>& type) {
    type.Summary("One of the lobby's bottom tabs.")
        .StoredField("RtSelf", &HallTabObj::RtSelf)
        .Doc("The tab's rect.")
        .StoredField("IsSelected", &HallTabObj::IsSelected)
        .Doc("Whether the tab is the selected one, raised out of the fan.")
        .StoredField("TabIndex", &HallTabObj::TabIndex)
        .Doc("1 to 5.")
        .StoredField("NormalSize", &HallTabObj::NormalSize)
        .Doc("The tab's size in the fan, in pixels.")
        .StoredField("RiseUpSize", &HallTabObj::RiseUpSize)
        .Doc("The size of the raised tab, in pixels.")
        .Method("ArrangeSelf", &HallTabObj::ArrangeSelf)
        .Doc(
            "Kills the running moves where they stand, then tweens the size (when it is more than 0.1 off), the "
            "anchored position and the rotation. With no duration the tab is put there at once. A selected tab then "
            "draws on top.",
            {"angle", "pos", "duration"})
        .Method("Set2Top", &HallTabObj::Set2Top)
        .Doc("Draws the tab above its siblings.");
}

// The layout settings are read when Arrange runs, so a changed value shows at the next selection
// of a different tab.
void HallTabArranger::Describe(Class<HallTabArranger>& type) {
    type.Summary(
            "Lays the lobby's tabs out on an arc like a fanned hand; the selected tab rises out of the fan, grows and "
            "draws on top. `Instance` answers the arranger that woke first and still lives, and never makes one.")
        .StoredField("TabSpace", &HallTabArranger::TabSpace)
        .Doc("Degrees between neighbouring tabs.")
        .StoredField("RiseUpTabSpace", &HallTabArranger::RiseUpTabSpace)
        .Doc("Degrees of the gap around the raised tab.")
        .StoredField("TabRangeMax", &HallTabArranger::TabRangeMax)
        .Doc("The widest span of the fan, in degrees.")
        .StoredField("Radius", &HallTabArranger::Radius)
        .Doc("The radius of the fan's arc, in pixels.")
        .StoredField("IsSymmetry", &HallTabArranger::IsSymmetry)
        .Doc("Centred on the vertical, else starting at it.")
        .StoredField("IsRevertAngle", &HallTabArranger::IsRevertAngle)
        .Doc("The tabs turn the other way along the arc.")
        .StoredField("RiseUpHight", &HallTabArranger::RiseUpHight)
        .Doc("How far the raised tab moves out along its radius.")
        .StoredField("TweenDuration", &HallTabArranger::TweenDuration)
        .Doc("Seconds that a tab takes to move to its place.")
        .StoredField("SideRotateCorrect", &HallTabArranger::SideRotateCorrect)
        .Doc("Degrees added to the first tab's rotation and taken from the last one's.")
        .StaticProperty("Instance", &HallTabArranger::Instance)
        .Doc("The arranger that woke first and still lives, or nil; it never makes one.")
        .Method("SelectTab", &HallTabArranger::SelectTab)
        .Doc("Does nothing when the selected tab has that index already. An index that no tab has leaves none raised.",
             {"index"});
}

KILN_CLASS(HallTabObj, Behaviour);
KILN_CLASS(HallTabArranger, Behaviour);

}  // namespace zib
