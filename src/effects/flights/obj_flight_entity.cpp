/*
 * Carries one object of a burst through birth, flight, arrival and removal on a clock that counts
 * from `StartPlay`. `SetObjFlyConfig` settles the start, the curve and three due times beforehand,
 * and `OnUpdate` compares the clock with them and takes at most one step a frame. Only the arrival
 * is not timed here: the mover reports it, or `StopPlay` forces it. Effects load alongside and may
 * come before, during or after the flight, so their arrival checks how far the flight has got.
 * Enabling the object resets it, so it has to be active before it is configured.
 */
#include "effects/flights/obj_flight_entity.h"

#include "core/config/build_config.h"
#include "effects/flights/flight_support.h"
#include "effects/fx/fx_effect_manager.h"
#include "effects/sound/sound_manager.h"
#include "platform/toolkit/graphics/image.h"
#include "platform/tween/transform_tweens.h"
#include "ui/keyed_binders.h"

namespace zib {

using namespace kiln;
using Status = ObjFlightStatus;

// Child 0 should come first in its group: it discards the quadrants drawn before, so a sibling
// configured ahead of it would have used the old share-out.
void ObjFlightEntity::SetObjFlyConfig(int id, Vector3 startPos, Vector3 endPos, int groupIdx, int childIdx,
                                      int childCount, bool isIgnoreBornOffset, float groupsBornInterval) {
    FlightConfig = ObjFlightConfigData::GetFlightConfig(id);
    if (!FlightConfig || !BezierMove) {
        // The steps that an earlier configuration timed would run without settings. Unconfigured, the entity takes
        // no step until its life runs out.
        _bornDelay = _startFlyDelay = _destroyDelay = kNever;
        return;
    }
    _startPos = isIgnoreBornOffset ? startPos : startPos + FlightConfig->BornOffset;
    m_EndPos = endPos;
    _groupIdx = groupIdx;
    _childIdx = childIdx;
    _childCount = childCount;
    if (childIdx == 0) {
        _ClearBornQuadrantData(groupIdx);
        if (childCount > 1) _GenBornQuadrantData(groupIdx, childCount);
    }

    // Reaches an animator that is already known. For one that comes with an effect,
    // `OnEffectArrived` does this again.
    SetAnimatorQuadrant();
    // The whole group swings through control points that are measured from its common start.
    MakeControlPoints();
    // The scatter shifts this child alone, so it waits until the direction and the curve are
    // settled. From here on `_startPos` is the child's own birthplace, with z at 0.
    _startPos = Vector3(Vector2(_startPos) + DrawBornOffset(), 0);
    MakeTimeline(groupsBornInterval);
}

// A difference of zero counts as right or up: a target straight below the start lies in quadrant
// 4, and one on the start itself in quadrant 1.
int ObjFlightEntity::DirectionQuadrant() const {
    const bool goesUp = m_EndPos.y >= _startPos.y;
    if (m_EndPos.x >= _startPos.x) return goesUp ? 1 : 4;
    return goesUp ? 2 : 3;
}

void ObjFlightEntity::MakeControlPoints() const {
    if (FlightConfig->CtrlPosType == EnumCtrlPosType::RelativeCoordinates) {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open and both points draw random jitter.
        const Vector3 first = RelativeControlPoint(0);
        BezierMove->SetCtrlPoints(first, RelativeControlPoint(1));
    } else if (FlightConfig->CtrlPosType == EnumCtrlPosType::RotateAngle) {
        const Vector2 angleAndDistance = At(FlightConfig->CtrlPosByRotateList, DirectionQuadrant() - 1);
        // The list's angle runs clockwise, hence the minus. For a flight straight to the right,
        // angle 90 and distance 100 put the first control point 100 below the start; the second is
        // the target itself.
        const Vector3 direction = Normalized(FromEuler({0, 0, -angleAndDistance.x}) * (m_EndPos - _startPos));
        BezierMove->SetCtrlPoints(_startPos + direction * angleAndDistance.y, m_EndPos);
    }
}

// A configured point is an offset from the start and does not scale with the distance: (50, 100)
// from a start at (10, 20) gives (60, 120) before jitter, wherever the target is. A point that the
// list lacks falls on the target, so with an empty list both do.
Vector3 ObjFlightEntity::RelativeControlPoint(size_t index) const {
    if (index >= FlightConfig->CtrlPosList.size()) return m_EndPos;
    const Vector2 range = At(FlightConfig->CtrlPosRangeList, index);
    const Vector2 jitter{Jitter(range.x), Jitter(range.y)};
    return Vector3(Vector2(_startPos) + FlightConfig->CtrlPosList[index] + jitter, 0);
}

Vector2 ObjFlightEntity::DrawBornOffset() const {
    if (_childCount < 2) return {};
    // Keeps a child that stands on the border between two bands in the earlier one.
    constexpr double kJustUnder = 0.99;
    // Ten children over two bands make 5 per band. Child 5 gives 5 / 5 * 0.99 = 0.99 and stays in
    // band 0; child 6 gives 1.188 and goes to band 1.
    const double childrenPerBand = static_cast<double>(_childCount) / FlightConfig->BornRangeList.size();
    const Vector4 band = At(FlightConfig->BornRangeList, FloorToInt(_childIdx / childrenPerBand * kJustUnder));
    const int quadrant = At(_GetBornQuadrantData(_groupIdx, _childCount), _childIdx);
    const float x = LerpUnclamped(band.x, band.y, RandomFloat());
    const float y = LerpUnclamped(band.z, band.w, RandomFloat());
    // The bands describe quadrant 1 and are mirrored for the others: a drawn (15, 5) becomes (-15,
    // 5) in quadrant 2, (-15, -5) in 3 and (15, -5) in 4.
    return {quadrant == 2 || quadrant == 3 ? -x : x, quadrant >= 3 ? -y : y};
}

// Each time builds on the one before, so a late birth delays the whole rest. Without jitter, child
// 3 of group 1 with a group offset of 200 and an interval of 50 is born at 350; a start delay of
// 300, a flight of 600 and a destroy delay of 100 give 650 and 1350.
void ObjFlightEntity::MakeTimeline(float groupsBornInterval) {
    const ObjFlightConfig& config = *FlightConfig;
    const float groupDelay = (_groupIdx == 0 ? 0 : config.GroupBornOffset) + groupsBornInterval;
    _bornDelay = std::max(0.0f, groupDelay + config.BornInterval * _childIdx + Jitter(config.BornIntervalRange));
    // x counts children from 1 and `_childIdx` from 0: x = 3 catches index 2 and above. With x at
    // 0 the test holds for every child, and y is added to all.
    if (config.BornGroupArgs.x - 1 <= _childIdx) _bornDelay += config.BornGroupArgs.y;
    // Negative jitter can put this before the birth. The order still holds, since `OnUpdate`
    // starts a flight only from `Borned`.
    _startFlyDelay = std::max(0.0f, _bornDelay + config.StartFlyDelay + Jitter(config.StartFlyDelayRange));
    _destroyDelay = std::max(0.0f, _startFlyDelay + config.FlyDuration + config.DestroyDelay);
}

// True means that the load was accepted, not that the effect came. A load that fails is reported
// to `OnEffectArrived` with a null object.
bool ObjFlightEntity::LoadFlightEffect(const std::string& effectPath, const std::string& iconSpritePath,
                                       const std::string& iconMatPath) {
    if (!EffectPivot) {
        Debugger::LogError("[ObjFlightEntity]LoadFlightEffect Error: Not Set EffectPivot!");
        return false;
    }
    FXEffectManager& effects = FXEffectManager::Instance();
    const int id = effects.GetNewInstanceId();
    if (id == 0) {
        Debugger::LogError("[ObjFlightEntity]LoadFlightEffect Error: GetNewInstanceId Fail!");
        return false;
    }

    // `SetIcon` reads these on arrival, so they too must be in place before the load.
    _iconSpritePath = iconSpritePath;
    _iconMatPath = iconMatPath;
    // Kept before the load, which may arrive at once.
    _fxInstanceIds.push_back(id);
    const auto onArrival = Bind(this, &ObjFlightEntity::OnEffectArrived);
    if (effects.LoadFX(id, effectPath, EffectPivot, {}, {}, {}, LayerDefine::UIFX, onArrival) != 0) return true;
    // The id belongs to another effect.
    _fxInstanceIds.pop_back();
    return false;
}

void ObjFlightEntity::OnEffectArrived(int id, const Handle<GameObject>& effect) {
    if (effect) {
        UpdateAnimator(*effect);
        SetAnimatorQuadrant();
        if (FlightConfig && FlightConfig->IsNeedSetIcon) SetIcon(*effect);
    } else {
        // A failed load has left the manager already, so its id must not be unloaded again later.
        std::erase(_fxInstanceIds, id);
    }
    // Remembered for `SetCallback`, which may be called after an effect that arrives at once. A
    // failed load counts as an arrival here.
    m_ArrivalIsUntold = !onEffectLoaded;
    if (onEffectLoaded) Guarded(onEffectLoaded);
    // The flight may have ended during the load, and `Remove` may have run already. Nothing else
    // would then unload this effect before the next reset.
    if (_flyStatus >= Status::FlyEnd) UnloadEffects();
}

// The sprite wins when both paths are given. Each branch clears the other kind, so that the
// template's own sprite or material does not mix with the new one.
void ObjFlightEntity::SetIcon(const GameObject& effect) {
    const Handle<Image> image = effect.GetComponentInChildren<Image>();
    if (!_iconSpritePath.empty()) {
        KeyedBinders::UGUIImageLoadSprite(image, _iconSpritePath, this);
        if (image) image->SetMaterial(nullptr);
    } else if (!_iconMatPath.empty()) {
        KeyedBinders::UGUIImageLoadUIMaterial(image, _iconMatPath, this);
        if (image) image->SetSprite(nullptr);
    }
}

void ObjFlightEntity::UnloadEffects() {
    // The list is emptied before the first unload, so a call that comes back here meanwhile finds
    // no id to unload twice.
    for (int id : std::exchange(_fxInstanceIds, {})) FXEffectManager::Instance().UnloadFX(id);
}

void ObjFlightEntity::SetAnimatorQuadrant() const {
    if (_animatorComp) _animatorComp->SetInteger("QuadrantIdx", DirectionQuadrant());
}

// The result lets `BeBorn` choose a substitute when no trigger could be sent.
bool ObjFlightEntity::Fire(const std::string& trigger) const {
    if (!_animatorComp || trigger.empty()) return false;
    _animatorComp->SetTrigger(trigger);
    return true;
}

void ObjFlightEntity::SetCallback(Action onBorn, Action onStartFly, Action onFlyEnd, Action onDestroy,
                                  Action onLoaded) {
    onObjBorn = std::move(onBorn);
    onObjStartFly = std::move(onStartFly);
    onObjFlyEnd = std::move(onFlyEnd);
    onObjDestroy = std::move(onDestroy);
    onEffectLoaded = std::move(onLoaded);
    // The flag is cleared only when there is a callback to tell, so an arrival survives a call
    // without `onLoaded` and is told once.
    if (onEffectLoaded && std::exchange(m_ArrivalIsUntold, false)) onEffectLoaded();
}

// Call it after `SetObjFlyConfig`, which supplies the start point and the due times. Until then
// the negative clock keeps `OnUpdate` idle.
void ObjFlightEntity::StartPlay(bool restPos) {
    DisableParentLayout(GetGameObject());
    if (restPos) GetTransform().SetPosition(_startPos);
    GetTransform().SetLocalEulerAngles({});
    GetTransform().SetLocalScale(Vector3(1));
    _enableTime = 0;
}

// Works from any earlier state: an entity stopped before its birth reports `onFlyEnd` and
// `onDestroy` without `onBorn` or `onStartFly`. One that has arrived keeps its destroy delay.
void ObjFlightEntity::StopPlay() {
    if (_flyStatus >= Status::FlyEnd) return;
    // Guarded, so that a callback that throws does not prevent the removal.
    Guarded([this] { Arrive(); });
    _enableTime = kNotPlaying;
    // The `onFlyEnd` callback may have destroyed this very object.
    if (!IsDestroyed()) Remove();
}

// Each step returns at once, so no member is touched after its callbacks. After a long frame, the
// birth and the start of the flight still fall in separate frames.
void ObjFlightEntity::OnUpdate() {
    if (_enableTime < 0 || _flyStatus == Status::Destroy) return;
    _enableTime += Time::Delta() * 1000;
    if (_flyStatus == Status::Idle && _enableTime >= _bornDelay) return BeBorn();
    if (_flyStatus == Status::Borned && _enableTime >= _startFlyDelay) return Fly();
    if (_flyStatus == Status::FlyEnd && _enableTime >= _destroyDelay) return Remove();
    // Also cuts short a regular flight: with the default of 30000, an entity whose removal is due
    // at 31000 goes early, and without `onFlyEnd` if it is still under way.
    if (_enableTime <= MaxLifeTime) return;
    Debugger::LogErrorFormat("[ObjFlightEntity]Update Arrive MaxLifeTime={0}! groupIdx={1}, childIdx={2}", MaxLifeTime,
                             _groupIdx, _childIdx);
    Remove();
}

// Reached only with a finite `_bornDelay`, which means that a configuration is set. The status
// changes first, so a callback that calls `StopPlay` finds the new state.
void ObjFlightEntity::BeBorn() {
    _flyStatus = Status::Borned;
    // Without a trigger or an animator, a scale tween fills the start delay instead. It takes
    // seconds: 500 becomes 0.5.
    if (!Fire(FlightConfig->BornAnimTrigger))
        TweenScale(GetTransform(), Vector3(1), FlightConfig->StartFlyDelay / 1000);
    if (onObjBorn) onObjBorn();
}

void ObjFlightEntity::Fly() {
    _flyStatus = Status::Flying;
    // Set before the start, so that it is there however soon the move ends.
    BezierMove->SetOnMoveEndAction(Bind(this, &ObjFlightEntity::Arrive));
    BezierMove->StartMove(_startPos, m_EndPos, FlightConfig->FlyDuration, FlightConfig->SpeedCurve, true, false);
    Fire(FlightConfig->StartFlyAnimTrigger);
    SoundManager::PlayEffect(FlightConfig->StartFlySound);
    if (onObjStartFly) onObjStartFly();
}

// Called by the mover, and by `StopPlay`, which may come before any configuration, hence the
// check. The removal is left to `OnUpdate` or `StopPlay`.
void ObjFlightEntity::Arrive() {
    _flyStatus = Status::FlyEnd;
    if (FlightConfig) {
        Fire(FlightConfig->EndFlyAnimTrigger);
        SoundManager::PlayEffect(FlightConfig->EndFlySound);
    }
    if (onObjFlyEnd) onObjFlyEnd();
}

void ObjFlightEntity::Remove() {
    _flyStatus = Status::Destroy;
    // After a timeout or a stop the mover may still be under way.
    if (BezierMove) BezierMove->StopMove();
    UnloadEffects();
    GetGameObject().SetActive(EndShow);
    if (onObjDestroy) onObjDestroy();
}

// Leaves the callbacks, the animator and the icon paths as they are, so a reused object keeps its
// old callbacks until `SetCallback` replaces them.
void ObjFlightEntity::Reset() {
    _flyStatus = Status::Idle;
    _enableTime = kNotPlaying;
    _startPos = {};
    _bornDelay = _startFlyDelay = _destroyDelay = kNever;
    _childIdx = 1;
    _childCount = 0;
    FlightConfig = nullptr;
    m_ArrivalIsUntold = false;
    UnloadEffects();
}

void ObjFlightEntity::OnDestroy() {
    Reset();
    onObjBorn = onObjStartFly = onObjFlyEnd = onObjDestroy = onEffectLoaded = nullptr;
    ResourceManager::Instance().DestroyOrCancelAllAsset(this);
}

// The values in braces are defaults for the last parameters: a call that omits them applies the
// born offset and adds no group delay.
void ObjFlightEntity::Describe(Class<ObjFlightEntity>& type) {
    DescribeScatter(type);
    type.Summary(
            "One object of a burst, such as a coin: born near a start point, it waits, flies an arc to its target and "
            "goes. Points are in the world, and times are milliseconds of game time. Enabling it makes it idle and "
            "unconfigured again.")
        .Field("FlightConfig", &ObjFlightEntity::FlightConfig)
        .Doc("The `ObjFlightConfig` that `SetObjFlyConfig` took; nil before.")
        .StoredField("BezierMove", &ObjFlightEntity::BezierMove)
        .Doc("The `BezierMove` that flies the arc.")
        .StoredField("EffectPivot", &ObjFlightEntity::EffectPivot)
        .Doc("The `Transform` under which the flight's effect is loaded; without one loading logs an error.")
        .StoredField("MaxLifeTime", &ObjFlightEntity::MaxLifeTime)
        .Doc("The milliseconds of life after which an entity is removed, with an error, wherever it is.")
        .StoredField("EndShow", &ObjFlightEntity::EndShow)
        .Doc("Whether the object stays active after its removal.")
        .Method("SetObjFlyConfig", &ObjFlightEntity::SetObjFlyConfig, {false, 0})
        .Doc("Children count from 0, and child 0 shares out its group's quadrants anew.",
             {"id", "startPos", "endPos", "groupIdx", "childIdx", "childCount", "isIgnoreBornOffset",
              "groupsBornInterval"})
        .Method("LoadFlightEffect", &ObjFlightEntity::LoadFlightEffect)
        .Doc(
            "The effect comes at scale 0, for its own animation to bring out. Without one the flight still plays. All "
            "that have been loaded go with the removal.",
            {"effectPath", "iconSpritePath", "iconMatPath"})
        .Method("SetCallback", &ObjFlightEntity::SetCallback)
        .Doc("`onLoaded` runs at once for an effect that has arrived while there was nobody to tell.",
             {"onBorn", "onStartFly", "onFlyEnd", "onDestroy", "onLoaded"})
        .Method("StartPlay", &ObjFlightEntity::StartPlay)
        .Doc(
            "Starts the clock of the birth, the flight and the removal; with `restPos` the object first goes to its "
            "start point.",
            {"restPos"})
        .Method("StopPlay", &ObjFlightEntity::StopPlay)
        .Doc("Arrives and goes at once, where it is, unless it has arrived already.")
        .Method("GetBornInterval", &ObjFlightEntity::GetBornInterval)
        .Doc("Despite the name, the whole life: from `StartPlay` to the removal.")
        .Method("UpdateAnimator", &ObjFlightEntity::UpdateAnimator)
        .Doc("Fires the triggers on that object's animator from now on.", {"obj"});
}

// The order of the states carries meaning: tests for `>= FlyEnd` cover `Destroy` too.
KILN_ENUM(ObjFlightStatus, Idle, Borned, Flying, FlyEnd, Destroy);
KILN_ENUM_SUMMARY(
    ObjFlightStatus, "Where an object's flight stands.",
    "Idle: Waiting for its birth delay; nothing has been shown yet.",
    "Borned: Born: it grows to full size or plays its birth trigger, and waits for its start delay; `onBorn` has run.",
    "Flying: Flying its arc to the target; `onStartFly` has run.",
    "FlyEnd: Arrived: its end trigger and sound have played and `onFlyEnd` has run; it waits for its destroy delay.",
    "Destroy: Removed: its effects are unloaded and `onDestroy` has run; it moves no more.");
KILN_CLASS(ObjFlightEntity, Behaviour);

}  // namespace zib
