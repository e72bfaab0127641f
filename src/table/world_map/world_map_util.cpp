/*
 * Places, moves and tracks a vehicle on a scrolling map, scrolls to a chosen row, and reacts when
 * the player pulls past either end. Placing a vehicle records a start state. A move records an end
 * state, asks the road lines of the destination city for a path, tweens the vehicle's sign along
 * it, and on arrival copies the end over the start before it calls back. While the feed is on,
 * updates pass a changed vehicle height to the lines. The world view and the branch view share the
 * pull, visibility and scroll routines, and also the flag and the colour that a pull uses. Place a
 * vehicle before moving it, because the path search begins at the recorded start.
 */
#include "table/world_map/world_map_util.h"

#include <cmath>

#include "effects/sound/sound_manager.h"
#include "platform/animation/animator.h"
#include "platform/base/log.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/toolkit/layout/linear_layout_group.h"
#include "platform/tween/graphic_tweens.h"
#include "platform/tween/sequence.h"
#include "platform/tween/transform_tweens.h"
#include "table/world_map/ui_map_line.h"
#include "ui/binding/property_object.h"
#include "widgets/scroll/scroll_rect_ext.h"
#include "widgets/text/ui_text.h"

namespace zib {

using namespace kiln;

namespace {

constexpr char kPlaneSound[] = "Assets/Res/Sound/SFX/SFX_Plane_Move.ogg";
constexpr char kBusSound[] = "Assets/Res/Sound/SFX/SFX_BUS_Move.ogg";
constexpr char kBoatSound[] = "Assets/Res/Sound/SFX/SFX_AMB_Wave.ogg";
/// The boat world's city without a dolphin.
constexpr int32_t kCityWithoutDolphin = 80100008;
/// Where a move from another city starts: below every road point.
constexpr Vector3 kFromAnotherCity(-8888, -8888, 0);
// Fed to the road lines as the height while there is no current sign; it is a marker, not a
// measured position.
constexpr float kNoVehicle = 8888;
constexpr Vector3 kNoVehiclePos(-1000, 0, 0);
// Seconds between two looks at the content's height while GotoPos waits for the layout.
constexpr float kHeightPoll = 0.2f;
constexpr float kCaptionFade = 0.3f;
// When neither caption's alpha is above this, FadeCaptions has nothing to fade and starts no
// tween.
constexpr float kVisibleAlpha = 0.001f;
constexpr int kPathResolution = 10;
constexpr float kBusTurn = 0.1f;
// Seconds into a bus ride at which the second animator trigger fires. It is fixed and does not
// scale with MoveRate.
constexpr float kBusSecondPhase = 2;
/// A route of the branch view, on a 1080-wide design: its two end sections, and each section between.
constexpr float kDesignWidth = 1080;
constexpr float kEndSection = 400;
constexpr float kMidSection = 2048;
// Scaled sections give fractional heights, so a laid-out height this close to the computed one
// counts as finished.
constexpr float kRouteTolerance = 2;

// Callbacks are optional; an empty one is skipped, so the callers need no test of their own.
void Invoke(const Action& action) {
    if (action) action();
}

void SetActive(const Handle<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Does nothing without an animator or a name, so callers need not test for either.
void Trigger(const Handle<Animator>& animator, std::string_view name) {
    if (animator && !name.empty()) animator->SetTrigger(AnimatorId(name));
}

Quaternion AboutZ(float degrees) {
    return FromEuler(Vector3(0, 0, degrees));
}

}  // namespace

// Takes headings in signed form or from 0 to 360, because callers pass both given angles and
// angles read back from a transform: -30 and 330 both give Right30, and 45 and -315 both give
// Left70. The limits at 70 belong to the smaller turn, so 70 is Left70 and 71 is Left86. Headings
// strictly between 90 and 270 degrees, in either direction, have no state.
std::optional<std::string> WorldMapUtil::HeadingName(float z) {
    const float size = std::abs(z);
    if (size <= 10 || size >= 350) return "Center";
    if ((z >= -70 && z < -10) || (z >= 290 && z < 350)) return "Right30";
    if ((z >= -90 && z < -70) || (z >= 270 && z < 290)) return "Right44";
    if ((z > 10 && z <= 70) || (z > -350 && z <= -290)) return "Left70";
    if ((z > 70 && z <= 90) || (z > -290 && z <= -270)) return "Left86";
    return std::nullopt;
}

// Measures once what later code relies on: the distance each caption travels between its marks,
// and the size of both views. Each part is tested first, since a map may lack some of them.
void WorldMapUtil::OnWake() {
    if (SignBoat && SignBoat->GetTransform().ChildCount() > 0) {
        // The animator is looked for on the sign's first child, not on the sign itself, so the
        // order of the children matters.
        SignBotAnim = SignBoat->GetTransform().Child(0).GetGameObject().GetComponent<Animator>();
    }
    if (SignBus && SignBus->GetTransform().ChildCount() > 0) {
        SignBusAnim = SignBus->GetTransform().Child(0).GetGameObject().GetComponent<Animator>();
    }
    // The top caption's colour becomes the pull colour for all four captions; from here on only
    // its alpha changes.
    if (TopFlagTxt) TarCol = TopFlagTxt->GetColor();
    if (TopStartTrans && TopEndTrans) TarTopDis = std::abs(TopEndTrans->Position().y - TopStartTrans->Position().y);
    if (DownStartTrans && DownEndTrans) {
        TarDownDis = std::abs(DownEndTrans->Position().y - DownStartTrans->Position().y);
    }
    // The feed starts switched off, and OnUpdate returns at once until SetWorldPosObj is called
    // with false.
    SetWorldPosObj(true);
    if (ScrollRectCom) {
        ScrollRectCom->EndDrag = Bind(this, [](WorldMapUtil& self) { self.OnEndDrag(); });
        ScrollRectCom->onValueChanged.AddListener(
            Bind(this, [](WorldMapUtil& self, Vector2 position) { self.OnValueChanged(position); }));
        // CheckInView works with the size read here, for as long as the map lives.
        const Vector2 size = ScrollRectCom->GetRectTransform().GetRect().Size();
        scrollWidth = size.x;
        scrollHeight = size.y;
    }
    if (BrMapScroll) {
        BrMapScroll->EndDrag = Bind(this, [](WorldMapUtil& self) { self.OnBrEndDrag(); });
        BrMapScroll->onValueChanged.AddListener(
            Bind(this, [](WorldMapUtil& self, Vector2 position) { self.OnBrValueChanged(position); }));
        const Vector2 size = BrMapScroll->GetRectTransform().GetRect().Size();
        brScrollWidth = size.x;
        brScrollHeight = size.y;
    }
}

void WorldMapUtil::OnUpdate() {
    if (!canChangeWorldPos) return;
    const float height = CurrentMoveGo ? CurrentMoveGo->GetTransform().Position().y : kNoVehicle;
    // The comparison is exact, so a vehicle at rest costs nothing and each new height is passed on
    // once.
    if (height == lastBoatPosY) return;
    lastBoatPosY = height;
    // A line destroyed with its city row is dropped here, not fed; the list may change while the lines are fed.
    std::erase_if(mapLines, [](const Handle<UIMapLine>& line) { return !line; });
    // Walking a copy keeps the loop's iterators valid should AddMapLine grow the list meanwhile,
    // and each handle is tested again in case its line has gone since the clean-up.
    for (const Handle<UIMapLine>& line : std::vector(mapLines)) {
        if (line) line->UpdateLineY(height);
    }
}

void WorldMapUtil::SetFunc(Action changeWorld, Action onVehicleMoveEnd) {
    ChangeWorld = std::move(changeWorld);
    OnVehicleMoveEnd = std::move(onVehicleMoveEnd);
}

void WorldMapUtil::SetBrFunc(Action changeBranch, Action onVehicleMoveEnd) {
    ChangeBranchAction = std::move(changeBranch);
    OnBrVehicleMoveEndAction = std::move(onVehicleMoveEnd);
}

// Resetting the stored height matters for the restart: the first update after it takes the
// vehicle's height as new and feeds the lines, even if the vehicle has not moved.
void WorldMapUtil::SetWorldPosObj(bool reset) {
    canChangeWorldPos = !reset;
    if (reset) lastBoatPosY = kNoHeight;
}

void WorldMapUtil::AddMapLine(const Handle<UIMapLine>& mapLine) {
    if (mapLine && std::ranges::find(mapLines, mapLine) == mapLines.end()) mapLines.push_back(mapLine);
}

// Compares the target's position with a rectangle centred on the scroll's own origin; the target's
// size does not count. In a view 1000 wide and 2000 high, a local point of (0, 1000) is still
// inside and (0, 1001) is outside. Without a target or a scroll the target counts as out of view.
void WorldMapUtil::CheckInView(const GameObject* target, ScrollRectExt* scroll, Vector2 size) {
    bool show = true;
    if (target && scroll) {
        const Vector3 local = scroll->GetTransform().InverseTransformPoint(target->GetTransform().Position());
        show = !(std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2);
    }
    // An offline reward that is showing wins over the view test.
    SetActive(JumpContent, show && !(OfflineReward && OfflineReward->ActiveInHierarchy()));
}

void WorldMapUtil::CheckJumpContentPosition() {
    CheckInView(SignBoat && CurrentMoveGo ? &*CurrentMoveGo : nullptr, ScrollRectCom ? &*ScrollRectCom : nullptr,
                {scrollWidth, scrollHeight});
}

void WorldMapUtil::CheckBrJumpContentPosition() {
    CheckInView(CurBranchRouteGo ? &*CurBranchRouteGo : nullptr, BrMapScroll ? &*BrMapScroll : nullptr,
                {brScrollWidth, brScrollHeight});
}

void WorldMapUtil::OnValueChanged(Vector2 position) {
    CheckJumpContentPosition();
    // The position also changes when the map scrolls by itself. Requiring a drag keeps such a
    // scroll from moving the captions or arming a change of world.
    if (ScrollRectCom && ScrollRectCom->IsDraging) PullPastEnd(position);
}

void WorldMapUtil::OnBrValueChanged(Vector2 position) {
    CheckBrJumpContentPosition();
    if (BrMapScroll && BrMapScroll->IsDraging) PullPastEnd(position);
}

// The normalized y runs from 0 at the bottom to 1 at the top, so only a value outside that range
// is a pull. Both views come through here and both flags are set, and each view's drag end then
// reads only its own flag.
void WorldMapUtil::PullPastEnd(Vector2 position) {
    if (position.y >= 0 && position.y <= 1) return;
    const bool bottom = position.y < 0;
    UIText* const world = bottom ? DownFlagTxt ? &*DownFlagTxt : nullptr : TopFlagTxt ? &*TopFlagTxt : nullptr;
    UIText* const branch = bottom ? BrDownFlagTxt ? &*BrDownFlagTxt : nullptr : BrTopFlagTxt ? &*BrTopFlagTxt : nullptr;
    const Transform* const end = bottom        ? DownEndTrans ? &*DownEndTrans : nullptr
                                 : TopEndTrans ? &*TopEndTrans
                                               : nullptr;
    const Transform* const start = bottom          ? DownStartTrans ? &*DownStartTrans : nullptr
                                   : TopStartTrans ? &*TopStartTrans
                                                   : nullptr;
    // A map may have no branch view, or a branch view no world captions; each caption is pulled where it exists.
    if ((!world && !branch) || !end || !start) return;
    const float distance = bottom ? TarDownDis : TarTopDis;
    const float endY = end->Position().y;
    // How far the caption still lies short of its end mark: below 0 once it has crossed.
    const auto shortOfEnd = [&](const UIText* caption) -> std::optional<float> {
        if (!caption) return std::nullopt;
        const float y = caption->GetTransform().Position().y;
        // A bottom caption rises to its mark and a top caption sinks to its own, hence the swapped
        // subtraction. With the bottom mark at 500, a caption at 450 is 50 short, and one at 510
        // gives -10 and has crossed.
        return bottom ? endY - y : y - endY;
    };
    const std::optional<float> a = shortOfEnd(world);
    const std::optional<float> b = shortOfEnd(branch);
    // Only the first call of a pull puts the captions on the start mark. The flag then stays set
    // until a drag end clears it, so later calls leave their positions alone.
    if (!std::exchange(isShowFlag, true)) {
        for (UIText* caption : {world, branch}) {
            if (caption) caption->GetTransform().SetPosition(start->Position());
        }
    }
    // Both flags are worked out anew on each call, so easing the caption back short of its mark,
    // while still past the end, disarms the change again.
    CanChangeWorld = a && *a < 0;
    CanChangeBranch = b && *b < 0;
    // The world caption's distance sets both alphas.
    const float shown = a ? *a : *b;
    // The alpha grows from 0 at the start mark to 1 at the end mark: with a distance of 200 and 50
    // still to go it is 0.75, and past the mark it exceeds 1. Marks at the same height give 1
    // instead of a division by zero.
    TarCol.a = distance != 0 ? 1 - shown / distance : 1;
    for (UIText* caption : {world, branch}) {
        if (caption) caption->SetColor(TarCol);
    }
}

// Fades both captions to the pull colour at alpha 0, provided at least one of them can still be
// seen. Either pointer may be null.
void WorldMapUtil::FadeCaptions(UIText* first, UIText* second) {
    const auto visible = [](const UIText* caption) { return caption && caption->GetColor().a > kVisibleAlpha; };
    if (!visible(first) && !visible(second)) return;
    TarCol.a = 0;
    for (UIText* caption : {first, second}) {
        if (caption) TweenColor(*caption, TarCol, kCaptionFade);
    }
}

void WorldMapUtil::OnEndDrag() {
    // Clearing this lets the next pull put its captions back on the start mark.
    isShowFlag = false;
    // The flag is cleared before the callback runs, so one drag changes the world at most once,
    // even if the callback leads back here.
    if (std::exchange(CanChangeWorld, false)) Invoke(ChangeWorld);
    FadeCaptions(DownFlagTxt ? &*DownFlagTxt : nullptr, TopFlagTxt ? &*TopFlagTxt : nullptr);
}

void WorldMapUtil::OnBrEndDrag() {
    isShowFlag = false;
    // Read and cleared in one step, so a crossing counts for the drag that made it and not for the
    // next one.
    if (!std::exchange(CanChangeBranch, false)) return;
    Invoke(ChangeBranchAction);
    FadeCaptions(BrDownFlagTxt ? &*BrDownFlagTxt : nullptr, BrTopFlagTxt ? &*BrTopFlagTxt : nullptr);
}

void WorldMapUtil::GotoCityPos(int32_t allCt, const PropertyObject& prop, float duration, bool stopDrag) {
    if (!ScrollRectCom || !CityItem) return;
    const float spacing = LayouGroup ? LayouGroup->Spacing() : 0;
    // The height the content will have once all rows stand: 5 rows of 300 with a spacing of 10
    // give 1500 + 40 = 1540. GotoPos gets a tolerance of 0 here, so the layout has to reach
    // exactly this value before the map scrolls.
    const float height = CityItem->GetRect().height * allCt + spacing * (allCt - 1);
    StartRoutine(GotoPos(ScrollRectCom, height, 0, prop.GetBindTransform(), duration, stopDrag));
}

void WorldMapUtil::GotoBrRoutePos(int32_t allCt, const PropertyObject& prop, float duration, bool recordCurRoute,
                                  bool stopDrag) {
    if (!BrMapScroll) return;
    // Recorded at once, not when the scroll begins, so that the jump control already judges the
    // new route while GotoPos waits.
    if (recordCurRoute) CurBranchRouteGo = prop.GetBindGameObject();
    const float scale = BrPanel ? BrPanel->GetRect().width / kDesignWidth : 1;
    const float spacing = BrLayouGroup ? BrLayouGroup->Spacing() : 0;
    // On a panel 540 wide the scale is 0.5, so 4 sections with a spacing of 10 give 400 + 2048 +
    // 30 = 2478. Two end sections are counted in any case, so the formula holds for an allCt of 2
    // or more.
    const float height = 2 * (scale * kEndSection) + scale * kMidSection * (allCt - 2) + spacing * (allCt - 1);
    StartRoutine(GotoPos(BrMapScroll, height, kRouteTolerance, prop.GetBindTransform(), duration, stopDrag));
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle after the first wait. The handles are tested again after waiting, since
// the view or the row may be destroyed in the meantime.
Routine WorldMapUtil::GotoPos(Handle<ScrollRectExt> scroll, float height, float tolerance, Handle<Transform> target,
                              float duration, bool stopDrag) {
    // The rows are laid out over the next frames; the target means something only once they all stand.
    while (scroll && scroll->content && std::abs(scroll->content->GetRect().height - height) > tolerance) {
        co_await Seconds(kHeightPoll);
    }
    // The row is read where the layout has put it, not where it stood when the scroll was asked for.
    if (!scroll || !target) co_return;
    const float y = scroll->GetTransform().InverseTransformPoint(target->Position()).y;
    const float view = scroll->ViewRect().GetRect().height;
    // A map no taller than its view cannot scroll, and would divide by zero.
    if (height - view == 0) co_return;
    const float now =
        scroll->horizontal ? scroll->HorizontalNormalizedPosition() : scroll->VerticalNormalizedPosition();
    // The row's offset from the scroll's origin, divided by the scrollable length, is the change
    // to add to the present position. With a height of 3000, a view of 1000, a row at y 500, no
    // offset and a position of 0.2, the goal is 500 / 2000 + 0.2 = 0.45. The clamp stops rows near
    // an end at that end.
    scroll->DoGoToPos(std::clamp((y + MidPosOffset) / (height - view) + now, 0.0f, 1.0f), duration, stopDrag);
}

// Gives null for None and also for a kind whose sign is not set. SetVehicleInfo and
// MoveVehicleInfo then both keep the current sign.
GameObject* WorldMapUtil::SignOf(VehicleType type) const {
    switch (type) {
        case VehicleType::Boat: return SignBoat ? &*SignBoat : nullptr;
        case VehicleType::Bus: return SignBus ? &*SignBus : nullptr;
        case VehicleType::Airplane: return SignAirplane ? &*SignAirplane : nullptr;
        case VehicleType::None: break;
    }
    return nullptr;
}

// None matches no sign, so passing it hides all three.
void WorldMapUtil::ShowOnly(VehicleType type) {
    SetActive(SignBoat, type == VehicleType::Boat);
    SetActive(SignBus, type == VehicleType::Bus);
    SetActive(SignAirplane, type == VehicleType::Airplane);
}

void WorldMapUtil::ApplyDolphinRule(int32_t cityId) {
    SetActive(DolphinObj, cityId != kCityWithoutDolphin);
}

void WorldMapUtil::SetVehicleInfo(Vector3 pos, float angle, VehicleType type, int32_t cityId, int32_t idx,
                                  const PropertyObject& obj) {
    // The next move searches for its path from this position and compares this city with its
    // destination.
    StartVehice = {pos, angle, type, cityId};
    if (GameObject* const sign = SignOf(type)) CurrentMoveGo = sign;
    if (type == VehicleType::Boat) ApplyDolphinRule(cityId);
    // None is recorded as well, and the move after it then does not count as a change of vehicle.
    lastMoveGoType = type;
    // A type of none keeps the current sign, and there may be none yet.
    if (CurrentMoveGo) {
        Transform& sign = CurrentMoveGo->GetTransform();
        // The position and the angle are local to the city bound to obj, so both are written once
        // the new parent is in place.
        sign.SetParent(&obj.GetBindTransform(), false);
        sign.SetLocalRotation(AboutZ(angle));
        sign.SetLocalPosition(pos);
    }
    SetActive(WaterObj, false);
    // Hidden for now; the next scroll change or an explicit check decides afresh whether it shows.
    SetActive(JumpContent, false);
    ShowOnly(type);
    if (type == VehicleType::Bus) {
        // ClearVehicleFlyEndAnim splits idx at the same value to bring this pose back, so the two
        // must change together.
        Trigger(SignBusAnim, idx < 3 ? "5" : "6");
    } else if (type == VehicleType::Boat) {
        Trigger(SignBotAnim, HeadingName(angle).value_or(""));
    }
}

void WorldMapUtil::MoveVehicleInfo(Vector3 pos, float angle, VehicleType type, int32_t cityId,
                                   const PropertyObject& obj) {
    EndVehice = {pos, angle, type, cityId};
    // True only when a different kind was placed or moved before; a move after None is an ordinary
    // one. It has to be worked out before lastMoveGoType is overwritten below.
    const bool changed = lastMoveGoType != VehicleType::None && lastMoveGoType != type;
    std::string sound;
    if (GameObject* const sign = SignOf(type)) {
        CurrentMoveGo = sign;
        sign->GetTransform().SetParent(&obj.GetBindTransform(), true);
    }
    // A move that has no path or no sign ends inside this switch. OnVehicleMoveEnd can therefore
    // run before lastMoveGoType is updated, before the sound plays and before this method returns.
    switch (type) {
        case VehicleType::Airplane:
            MoveAirplane(changed);
            sound = kPlaneSound;
            break;
        case VehicleType::Bus:
            MoveBus(changed);
            sound = kBusSound;
            break;
        case VehicleType::Boat:
            MoveBoat(changed);
            sound = kBoatSound;
            break;
        case VehicleType::None: break;
    }
    lastMoveGoType = type;
    if (!sound.empty()) SoundManager::PlayEffect(sound);
    if (!changed) ShowOnly(type);
}

// Joins the road points between the two heights with the destination itself. From height 100 to
// 400, on a road with points at 100, 200, 300 and 400, the path is 200, 300 and then the
// destination. On success angles holds one heading per point, the last being the final one;
// otherwise it is left untouched.
std::optional<std::vector<Vector3>> WorldMapUtil::PathTo(std::vector<float>& angles) {
    // Positions are local to a city, so a start in another city cannot be compared with this one's
    // points. The low start makes the whole road below the destination count.
    const Vector3 start = StartVehice.cityId != EndVehice.cityId ? kFromAnotherCity : StartVehice.pos;
    // The loop below reads each line without testing it, so dead handles have to go first.
    std::erase_if(mapLines, [](const Handle<UIMapLine>& line) { return !line; });
    for (const Handle<UIMapLine>& line : mapLines) {
        if (line->cityId != EndVehice.cityId) continue;
        if (auto path = line->GetTarPosList(start, EndVehice.pos)) {
            path->points.push_back(EndVehice.pos);
            path->angles.push_back(EndVehice.angle);
            angles = std::move(path->angles);
            return std::move(path->points);
        }
    }
    // Also reached when the city has roads but no point strictly between the two heights. The
    // vehicle is then put at its destination without a ride.
    return std::nullopt;
}

// Sets the water and the dolphin for travel before it knows whether there is a path; both ways
// out, the tween's completion and EndWithoutPath, set them back.
void WorldMapUtil::MoveBoat(bool /*changed*/) {
    Trigger(WaterFxAnim, "Move");
    SetActive(DolphinObj, false);
    SetActive(WaterObj, true);
    if (SignBoat) {
        const std::string now = HeadingName(SignBoat->GetTransform().LocalEulerAngles().z).value_or("");
        const std::string end = HeadingName(EndVehice.angle).value_or("");
        // A turn is named after both states, so going from heading 0 to 45 fires "Center2Left70",
        // while a heading that stays within one state fires that state's own name. The present
        // heading is read from the sign, not from StartVehice.
        Trigger(SignBotAnim, now == end ? now : now + "2" + end);
    }
    std::vector<float> angles;
    const auto path = PathTo(angles);
    if (!path || !SignBoat) return EndWithoutPath();
    Transform& boat = SignBoat->GetTransform();
    m_Move = TweenLocalPath(boat, *path, MoveRate, PathType::Linear, kPathResolution)
                 .SetEase(Ease::Linear)
                 .OnWaypoint(Bind(&boat,
                                  [angles](Transform& self, int index) {
                                      // The headings are captured by value because the local list
                                      // is gone by the time the boat reaches a waypoint. An index
                                      // without a heading leaves the rotation as it is.
                                      if (index >= 0 && index < static_cast<int>(angles.size())) {
                                          self.SetLocalRotation(AboutZ(angles[index]));
                                      }
                                  }))
                 .OnComplete(Bind(this, [](WorldMapUtil& self) {
                     // The sign is tested again, as the tween completes long after the check
                     // above. EndMove has to stay last: it runs the arrival callback, which should
                     // find the heading, the water and the dolphin settled.
                     if (self.SignBoat) self.SignBoat->GetTransform().SetLocalRotation(AboutZ(self.EndVehice.angle));
                     Trigger(self.WaterFxAnim, "Normal");
                     self.ApplyDolphinRule(self.EndVehice.cityId);
                     self.EndMove();
                 }));
}

void WorldMapUtil::MoveBus(bool changed) {
    // Without a sign there is nothing to animate, but the arrival is still reported, so whoever
    // waits for OnVehicleMoveEnd can go on.
    if (!SignBus) return EndMove();
    Transform& bus = SignBus->GetTransform();
    // Changing to the bus is no ride: it appears at the destination at once, in its pose "5", and
    // the move ends within this call.
    if (changed) {
        SetActive(SignBus, true);
        bus.SetLocalPosition(EndVehice.pos);
        bus.SetLocalRotation(AboutZ(EndVehice.angle));
        Trigger(SignBusAnim, "5");
        return EndMove();
    }
    // PathTo needs somewhere to put the headings, but the bus does not use them; it keeps its
    // rotation on the way and turns once at the end.
    std::vector<float> angles;
    const auto path = PathTo(angles);
    if (!path) return EndWithoutPath();
    // Fired only after the path is known to exist, so a move that cannot be tweened never starts
    // the driving animation.
    Trigger(SignBusAnim, "5to6_phase1");
    const Ref<Sequence> phases = Sequence::Create();
    phases->InsertCallback(kBusSecondPhase,
                           Bind(this, [](WorldMapUtil& self) { Trigger(self.SignBusAnim, "5to6_phase2"); }));
    Tween(phases).SetSubject(SignBus);
    m_Move = TweenLocalPath(bus, *path, MoveRate, PathType::Linear, kPathResolution)
                 .SetEase(Ease::Linear)
                 .OnComplete(Bind(this, [](WorldMapUtil& self) {
                     Trigger(self.SignBusAnim, "6");
                     if (!self.SignBus) return;
                     // The arrival is reported when this last turn has finished, not at the end of
                     // the path, so the callback finds the bus at its final heading.
                     TweenLocalRotation(self.SignBus->GetTransform(), Vector3(0, 0, self.EndVehice.angle), kBusTurn)
                         .OnComplete(Bind(&self, [](WorldMapUtil& again) { again.EndMove(); }));
                 }));
}

void WorldMapUtil::MoveAirplane(bool changed) {
    if (!SignAirplane) return EndMove();
    Transform& plane = SignAirplane->GetTransform();
    const auto arrive = Bind(this, [](WorldMapUtil& self) { self.EndMove(); });
    if (changed) {
        SetActive(SignAirplane, true);
        // The airplane takes off from where the bus stands. The place is copied in world space,
        // because the two signs may hang below different cities, and the flight then goes straight
        // to the destination without asking for a road.
        if (SignBus) plane.SetPosition(SignBus->GetTransform().Position());
        plane.SetLocalRotation(AboutZ(EndVehice.angle));
        m_Move = TweenLocalPosition(plane, EndVehice.pos, MoveRate).SetEase(Ease::Linear).OnComplete(arrive);
        return;
    }
    std::vector<float> angles;
    const auto path = PathTo(angles);
    if (!path) return EndWithoutPath();
    // The airplane turns gradually over the whole flight instead of at waypoints. Both tweens last
    // MoveRate seconds, so the turn and the flight finish together.
    TweenLocalRotation(plane, Vector3(0, 0, EndVehice.angle), MoveRate);
    m_Move = TweenLocalPath(plane, *path, MoveRate, PathType::Linear, kPathResolution)
                 .SetEase(Ease::Linear)
                 .OnComplete(arrive);
}

// Puts the current vehicle at its destination at once, for moves of all three kinds. The water and
// the dolphin are reset here because MoveBoat has changed them before it asks for a path.
void WorldMapUtil::EndWithoutPath() {
    if (CurrentMoveGo) {
        Transform& sign = CurrentMoveGo->GetTransform();
        sign.SetLocalPosition(EndVehice.pos);
        sign.SetLocalRotation(AboutZ(EndVehice.angle));
    }
    Trigger(WaterFxAnim, "Normal");
    ApplyDolphinRule(EndVehice.cityId);
    EndMove();
}

void WorldMapUtil::EndMove() {
    SetActive(WaterObj, false);
    // The start has to be updated before the callback, so that a move begun from inside it sets
    // out from the new place and city.
    StartVehice = EndVehice;
    Invoke(OnVehicleMoveEnd);
}

// Only the bus and the boat have an arrival effect; for the airplane and None this does nothing.
void WorldMapUtil::TriggerVehicleFlyEndAnim(VehicleType type, const std::string& animName) {
    if (type == VehicleType::Bus) {
        Trigger(SignBusAnim, animName);
        SetActive(SignBusFx, true);
    } else if (type == VehicleType::Boat) {
        Trigger(SignBotAnim, animName);
        SetActive(SignBoatFx, true);
    }
}

void WorldMapUtil::ClearVehicleFlyEndAnim(VehicleType type, int32_t idx) {
    if (type == VehicleType::Bus) {
        Trigger(SignBusAnim, idx < 3 ? "5" : "6");
        SetActive(SignBusFx, false);
    } else if (type == VehicleType::Boat) {
        // The boat's rest state follows from the heading its sign has now, so idx matters only for
        // the bus.
        if (SignBoat) Trigger(SignBotAnim, HeadingName(SignBoat->GetTransform().LocalEulerAngles().z).value_or(""));
        SetActive(SignBoatFx, false);
    }
}

// The current sign is cleared before the jump check, which then finds no target and shows the
// control unless the offline reward is up. From then on GetVehiclePos answers kNoVehiclePos and a
// running feed sends kNoVehicle, until a vehicle is placed or moved again.
void WorldMapUtil::SetNotCurWorld() {
    CurrentMoveGo = nullptr;
    ShowOnly(VehicleType::None);
    CheckJumpContentPosition();
}

Vector3 WorldMapUtil::GetVehiclePos() const {
    if (!CurrentMoveGo || !CurrentMoveGo->ActiveInHierarchy()) return kNoVehiclePos;
    // This is a world position, unlike the city-local one that SetVehicleInfo and MoveVehicleInfo
    // take, so it cannot be passed back to them as it is.
    return CurrentMoveGo->GetTransform().Position();
}

void WorldMapUtil::VehicleInfo::Describe(Class<VehicleInfo>& type) {
    type.StoredField("pos", &VehicleInfo::pos)
        .Doc("Where the vehicle stands, below its city's anchor.")
        .StoredField("angle", &VehicleInfo::angle)
        .Doc("The vehicle's heading, in degrees about z.")
        .StoredField("type", &VehicleInfo::type)
        .Doc("The kind of vehicle, a `WorldMapUtil.VehicleType`.")
        .StoredField("cityId", &VehicleInfo::cityId)
        .Doc("The city where the vehicle stands.");
}

// The quoted names are independent of the C++ members, so renaming a member must leave its string
// as it is, odd spellings such as "LayouGroup" included. The lists of parameter names follow the
// order of each method's parameters and have to change with them.
void WorldMapUtil::Describe(Class<WorldMapUtil>& type) {
    type.Summary(
            "The lobby's world map: a scroll view of city rows on which the player's vehicle, a boat, a bus or an "
            "airplane, stands at its city and travels along the road lines to the next, with a sound and animator "
            "triggers for each vehicle. It shows a jump control while the vehicle is out of view, scrolls to a city or "
            "a branch route, lets the player pull past either end to change world or branch, and feeds the vehicle's "
            "height to the road lines.")
        .StoredField("JumpContent", &WorldMapUtil::JumpContent)
        .Doc("The jump control, shown while the vehicle is out of view and no offline reward shows.")
        .StoredField("OfflineReward", &WorldMapUtil::OfflineReward)
        .Doc("The offline reward panel; while it shows, the jump control stays hidden.")
        .StoredField("ScrollRectCom", &WorldMapUtil::ScrollRectCom)
        .Doc("The scroll view of the world's city rows.")
        .StoredField("CityItem", &WorldMapUtil::CityItem)
        .Doc("A city row, whose height sizes the map.")
        .StoredField("LayouGroup", &WorldMapUtil::LayouGroup)
        .Doc("The layout of the city rows, whose spacing sizes the map.")
        .StoredField("MidPosOffset", &WorldMapUtil::MidPosOffset)
        .Doc("How far, in pixels, a city that the map scrolls to stands from the view's middle.")
        .StoredField("SignBoat", &WorldMapUtil::SignBoat)
        .Doc("The boat.")
        .StoredField("SignBus", &WorldMapUtil::SignBus)
        .Doc("The bus.")
        .StoredField("SignAirplane", &WorldMapUtil::SignAirplane)
        .Doc("The airplane.")
        .StoredField("SignBoatFx", &WorldMapUtil::SignBoatFx)
        .Doc("The boat's arrival effect.")
        .StoredField("SignBusFx", &WorldMapUtil::SignBusFx)
        .Doc("The bus's arrival effect.")
        .StoredField("WaterObj", &WorldMapUtil::WaterObj)
        .Doc("The wake, shown while the boat moves.")
        .StoredField("WaterFxAnim", &WorldMapUtil::WaterFxAnim)
        .Doc("The water's animator: \"Move\" while the boat moves, \"Normal\" at rest.")
        .StoredField("DolphinObj", &WorldMapUtil::DolphinObj)
        .Doc("The dolphin beside the boat, hidden while it moves and in one city.")
        .StoredField("TopStartTrans", &WorldMapUtil::TopStartTrans)
        .Doc("Where the caption of a pull past the top starts.")
        .StoredField("TopEndTrans", &WorldMapUtil::TopEndTrans)
        .Doc("The mark that a pull past the top must bring its caption over to change world.")
        .StoredField("DownStartTrans", &WorldMapUtil::DownStartTrans)
        .Doc("Where the caption of a pull past the bottom starts.")
        .StoredField("DownEndTrans", &WorldMapUtil::DownEndTrans)
        .Doc("The mark that a pull past the bottom must bring its caption over to change world.")
        .StoredField("TopFlagTxt", &WorldMapUtil::TopFlagTxt)
        .Doc("The caption of a pull past the top of the world map.")
        .StoredField("DownFlagTxt", &WorldMapUtil::DownFlagTxt)
        .Doc("The caption of a pull past the bottom of the world map.")
        .StoredField("BrMapScroll", &WorldMapUtil::BrMapScroll)
        .Doc("The scroll view of the branch routes.")
        .StoredField("BrPanel", &WorldMapUtil::BrPanel)
        .Doc("The branch view's panel, whose width scales its sections.")
        .StoredField("BrSectionItem", &WorldMapUtil::BrSectionItem)
        .Doc("A section of a branch route.")
        .StoredField("BrRouteItem", &WorldMapUtil::BrRouteItem)
        .Doc("A branch route.")
        .StoredField("BrLayouGroup", &WorldMapUtil::BrLayouGroup)
        .Doc("The layout of the branch routes, whose spacing sizes the view.")
        .StoredField("BrTopFlagTxt", &WorldMapUtil::BrTopFlagTxt)
        .Doc("The caption of a pull past the top of the branch view.")
        .StoredField("BrDownFlagTxt", &WorldMapUtil::BrDownFlagTxt)
        .Doc("The caption of a pull past the bottom of the branch view.")
        .StoredField("MoveRate", &WorldMapUtil::MoveRate)
        .Doc("Seconds that a vehicle takes to travel to the next city.")
        .Method("SetFunc", &WorldMapUtil::SetFunc)
        .Doc("Sets what a pull past an end of the world map calls, and what a vehicle's arrival calls.",
             {"changeWorld", "onVehicleMoveEnd"})
        .Method("SetBrFunc", &WorldMapUtil::SetBrFunc)
        .Doc("Sets what a pull past an end of the branch view calls, and what a vehicle's arrival there calls.",
             {"changeBranch", "onVehicleMoveEnd"})
        .Method("SetWorldPosObj", &WorldMapUtil::SetWorldPosObj)
        .Doc("True stops feeding the road lines and forgets the last height; false starts the feed.", {"reset"})
        .Method("CheckJumpContentPosition", &WorldMapUtil::CheckJumpContentPosition)
        .Doc("Shows the jump control when the vehicle lies outside the world map's view.")
        .Method("CheckBrJumpContentPosition", &WorldMapUtil::CheckBrJumpContentPosition)
        .Doc("Shows the jump control when the recorded route lies outside the branch view.")
        .Method("GotoCityPos", &WorldMapUtil::GotoCityPos)
        .Doc(
            "Once the `allCt` rows are laid out, scrolls the map in `duration` seconds to the city row bound to "
            "`prop`.",
            {"allCt", "prop", "duration", "stopDrag"})
        .Method("GotoBrRoutePos", &WorldMapUtil::GotoBrRoutePos)
        .Doc(
            "Once the `allCt` routes are laid out, scrolls the branch view to the route bound to `prop`; "
            "`recordCurRoute` keeps it for the jump control.",
            {"allCt", "prop", "duration", "recordCurRoute", "stopDrag"})
        .Method("SetVehicleInfo", &WorldMapUtil::SetVehicleInfo)
        .Doc(
            "Puts the vehicle of that kind at `pos` under the city bound to `obj`, facing `angle` degrees, and shows "
            "only it.",
            {"pos", "angle", "type", "cityId", "idx", "obj"})
        .Method("MoveVehicleInfo", &WorldMapUtil::MoveVehicleInfo)
        .Doc("Sends the vehicle of that kind along the road lines to `pos` in the city bound to `obj`, with its sound.",
             {"pos", "angle", "type", "cityId", "obj"})
        .Method("TriggerVehicleFlyEndAnim", &WorldMapUtil::TriggerVehicleFlyEndAnim)
        .Doc("Fires `animName` on the bus's or the boat's animator and shows its arrival effect.", {"type", "animName"})
        .Method("ClearVehicleFlyEndAnim", &WorldMapUtil::ClearVehicleFlyEndAnim)
        .Doc("Puts the bus or the boat back at rest and hides its arrival effect; `idx` picks the bus's pose.",
             {"type", "idx"})
        .Method("SetNotCurWorld", &WorldMapUtil::SetNotCurWorld)
        .Doc("Hides every vehicle: the player is not in this world.")
        .Method("GetVehiclePos", &WorldMapUtil::GetVehiclePos)
        .Doc("(−1000, 0, 0) while there is no vehicle, or it is hidden.")
        .Method("AddMapLine", &WorldMapUtil::AddMapLine)
        .Doc("Adds a road line to those that hear the vehicle's height, once.", {"mapLine"})
        .Static("HeadingName", &HeadingName)
        .Doc("The boat's animator state for a heading; none outside the five headings it has.", {"degrees"});
}

KILN_ENUM(WorldMapUtil::VehicleType, Boat, Bus, Airplane, None);
KILN_ENUM_SUMMARY(WorldMapUtil::VehicleType,
                  "The kinds of vehicle on the world map; each shows its own sign as the player travels.",
                  "Boat: The boat sign, turned to its heading, with the dolphin in every city but one.",
                  "Bus: The bus sign.", "Airplane: The airplane sign.",
                  "None: No vehicle: every sign is hidden, and the one last used is still the one placed.");
KILN_CLASS(WorldMapUtil::VehicleInfo);
KILN_SUMMARY(WorldMapUtil::VehicleInfo, "A vehicle of the world map: its kind and where it goes.");
KILN_CLASS(WorldMapUtil, Behaviour);

}  // namespace zib
