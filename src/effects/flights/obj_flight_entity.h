#pragma once

#include <limits>
#include <string>
#include <vector>

#include "effects/flights/flight_scatter.h"
#include "effects/flights/obj_flight_config.h"
#include "effects/movers/bezier_move.h"
#include "platform/animation/animator.h"

namespace zib {

enum class ObjFlightStatus { Idle = 1, Borned, Flying, FlyEnd, Destroy };

/// One object of a burst, such as a coin: born near a start point, it waits, flies an arc to its target and goes.
/// Points are in the world, and times are milliseconds of game time. Enabling it makes it idle and unconfigured again.
class ObjFlightEntity final : public kiln::Behaviour, public FlightScatter {
public:
    static void Describe(kiln::Class<ObjFlightEntity>& type);

    // In the order in which they are called.
    /// Children count from 0, and child 0 shares out its group's quadrants anew.
    void SetObjFlyConfig(int id, kiln::Vector3 startPos, kiln::Vector3 endPos, int groupIdx, int childIdx,
                         int childCount, bool isIgnoreBornOffset, float groupsBornInterval);
    /// The effect comes at scale 0, for its own animation to bring out. Without one the flight still plays. All
    /// that have been loaded go with the removal.
    bool LoadFlightEffect(const std::string& effectPath, const std::string& iconSpritePath,
                          const std::string& iconMatPath);
    /// `onLoaded` runs at once for an effect that has arrived while there was nobody to tell.
    void SetCallback(kiln::Action onBorn, kiln::Action onStartFly, kiln::Action onFlyEnd, kiln::Action onDestroy,
                     kiln::Action onLoaded);
    void StartPlay(bool restPos);

    /// Arrives and goes at once, where it is, unless it has arrived already.
    void StopPlay();
    /// Despite the name, the whole life: from `StartPlay` to the removal.
    float GetBornInterval() const { return _destroyDelay; }
    /// Fires the triggers on that object's animator from now on.
    void UpdateAnimator(const kiln::GameObject& obj) { _animatorComp = obj.GetComponent<kiln::Animator>(); }

    kiln::Ref<ObjFlightConfig> FlightConfig;
    kiln::Handle<zib::BezierMove> BezierMove;
    kiln::Handle<kiln::Transform> EffectPivot;
    float MaxLifeTime = 30000;
    bool EndShow = false;  ///< Whether the object stays active after its removal.

private:
    static constexpr float kNever = std::numeric_limits<float>::max();
    static constexpr double kNotPlaying = -1;

    void OnEnable() override { Reset(); }
    void OnUpdate() override;
    void OnDestroy() override;

    /// 1 to 4, counter-clockwise from up and to the right.
    int DirectionQuadrant() const;
    void MakeControlPoints() const;
    kiln::Vector3 RelativeControlPoint(size_t index) const;
    kiln::Vector2 DrawBornOffset() const;
    void MakeTimeline(float groupsBornInterval);

    void OnEffectArrived(int id, const kiln::Handle<kiln::GameObject>& effect);
    void SetIcon(const kiln::GameObject& effect);
    void UnloadEffects();
    void SetAnimatorQuadrant() const;
    /// False when there is no such trigger, or no animator.
    bool Fire(const std::string& trigger) const;

    void BeBorn();
    void Fly();
    void Arrive();
    void Remove();
    void Reset();

    double _enableTime = kNotPlaying;
    ObjFlightStatus _flyStatus = ObjFlightStatus::Idle;
    kiln::Handle<kiln::Animator> _animatorComp;
    std::vector<int> _fxInstanceIds;
    bool m_ArrivalIsUntold = false;
    std::string _iconSpritePath;
    std::string _iconMatPath;
    kiln::Vector3 _startPos;
    kiln::Vector3 m_EndPos;
    int _groupIdx = 0;
    int _childIdx = 1;
    int _childCount = 0;
    // From `StartPlay`.
    float _bornDelay = kNever;
    float _startFlyDelay = kNever;
    float _destroyDelay = kNever;
    kiln::Action onObjBorn;
    kiln::Action onObjStartFly;
    kiln::Action onObjFlyEnd;
    kiln::Action onObjDestroy;
    kiln::Action onEffectLoaded;
};

}  // namespace zib
