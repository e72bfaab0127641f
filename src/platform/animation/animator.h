#pragma once

#include <optional>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_mixer.h"
#include "platform/base/pool.h"

namespace kiln {

/// Where a layer of an animator stands. During a cross-fade that is still the state being left.
struct AnimatorStateInfo {
    static void Describe(Class<AnimatorStateInfo>& type);

    bool IsName(AnimatorId name) const { return name == id; }

    AnimatorId id;
    float normalizedTime = 0;  ///< Grows past 1.
    float length = 0;
};

/// Runs a controller's state machines on its object. Unknown parameters, states and layers are harmless. Reactivating
/// the object starts it over, parameters included; disabling the component only pauses it.
///
/// An animator with nothing to do rests: it leaves the frame until a call could change what it does, and then makes up
/// the time it missed. Its clips and transitions play exactly as if it had run every frame.
class Animator final : public Behaviour {
public:
    static constexpr int kAnyLayer = -1;

    static void Describe(Class<Animator>& type);

    const Ref<AnimatorController>& Controller() const { return m_Controller; }
    void SetController(Ref<AnimatorController> controller);
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed);

    /// Empty without a controller.
    std::vector<AnimatorParameter> Parameters() const;
    void SetTrigger(AnimatorId name) { Set(name, AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(AnimatorId name) { Set(name, AnimatorParameterType::Trigger, 0); }
    void SetBool(AnimatorId name, bool value) { Set(name, AnimatorParameterType::Bool, value); }
    void SetInteger(AnimatorId name, int value) { Set(name, AnimatorParameterType::Int, value); }
    void SetFloat(AnimatorId name, float value) { Set(name, AnimatorParameterType::Float, value); }
    bool GetBool(AnimatorId name) { return Get(name) != 0; }
    int GetInteger(AnimatorId name) { return Truncate(Get(name)); }
    float GetFloat(AnimatorId name) { return static_cast<float>(Get(name)); }
    /// Gives every parameter its default.
    void ResetParameters();

    /// Without a time, a state that is playing goes on and any other starts from 0.
    void Play(AnimatorId state, int layer = kAnyLayer, std::optional<float> normalizedTime = std::nullopt);
    /// The fade lasts that share of the current state's length.
    void CrossFade(AnimatorId state, float normalizedDuration, int layer = kAnyLayer);
    /// The fade lasts that many seconds.
    void CrossFadeInFixedTime(AnimatorId state, float seconds, int layer = kAnyLayer);
    /// Advances and shows the result at once.
    void Update(float delta);
    /// Out of the frame, because no layer fades, plays a clip that has anything in it, or has a transition whose
    /// conditions hold.
    bool IsResting() const { return m_Resting; }

    AnimatorStateInfo CurrentStateInfo(int layer = 0);
    /// Null when the state has none.
    Ref<AnimationClip> CurrentClip(int layer = 0);
    bool IsInTransition(int layer = 0);

private:
    struct Cursor {
        size_t state = 0;
        float time = 0;
        bool justStarted = true;
    };

    struct LayerRun {
        Cursor current;
        std::optional<Cursor> next;
        float fadeElapsed = 0;
        float fadeDuration = 0;
    };

    struct Place {
        size_t layer;
        size_t state;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnStage(Stage) override { Update(Time::Delta()); }

    /// Sets the machines up on first use. False without a controller.
    bool Prepare();
    LayerRun* RunOf(int layer);
    std::optional<Place> Find(AnimatorId state, int layer);
    void Set(AnimatorId name, AnimatorParameterType type, double value);
    double Get(AnimatorId name);

    bool IsTrigger(const AnimatorCondition& condition) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    /// A transition from any state into the one that the layer is in or fading to needs a trigger.
    bool MayLeadFrom(const AnimatorTransition& transition, const LayerRun& run) const;
    void TakeTransition(const AnimatorLayer& layer, LayerRun& run);
    static void BeginFade(LayerRun& run, size_t state, float seconds);
    void Advance(const AnimatorLayer& layer, Cursor& cursor, float delta, float weight);

    /// True when the next update could only move the layers' times on.
    bool IsSettled() const;
    void SetResting(bool resting);
    /// A rest ends because something may have changed.
    void Stir();
    /// Moves a resting animator's times on by the frames it missed, which count only while `running`.
    void CatchUp(bool running);

    Ref<AnimatorController> m_Controller;
    float m_Speed = 1;

    bool m_Prepared = false;
    bool m_Resting = false;
    double m_CaughtUpAt = 0;  ///< On the animation clock, while resting.
    // From the pool: the animator of a new object takes what that of a destroyed one gave back.
    std::vector<double, PoolAllocator<double>> m_Values;
    std::vector<LayerRun, PoolAllocator<LayerRun>> m_Runs;
    ClipMixer m_Mixer;
};

}  // namespace kiln
