#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_mixer.h"
#include "platform/base/pool.h"

namespace kiln {

/// How one clip of an `Animation` is playing.
class AnimationState final : public Object {
public:
    static void Describe(Class<AnimationState>& type);

    AnimationState(std::string name, Ref<AnimationClip> clip) : name(std::move(name)), clip(std::move(clip)) {}

    float Length() const { return clip ? clip->Length() : 0; }

    const std::string name;
    const Ref<AnimationClip> clip;
    float time = 0;
    float speed = 1;  ///< Negative plays backwards.
    bool enabled = false;

private:
    friend class Animation;

    bool m_JustStarted = false;
};

/// The legacy player: plays one named clip at a time on its object. A clip that plays once shows its end, then stops
/// and rewinds. Deactivating the object stops everything.
class Animation final : public Behaviour {
public:
    static void Describe(Class<Animation>& type);

    const Ref<AnimationClip>& DefaultClip() const { return m_DefaultClip; }
    void SetDefaultClip(Ref<AnimationClip> clip) { m_DefaultClip = std::move(clip); }
    /// Whether the default clip plays each time the component is enabled.
    void SetPlayAutomatically(bool play) { m_PlayAutomatically = play; }
    /// Replaces a clip of the same name.
    void AddClip(const Ref<AnimationClip>& clip, const std::string& name);

    /// Null when there is no such clip.
    Ref<AnimationState> FindState(std::string_view name);
    /// Throws when there is no such clip.
    AnimationState& State(std::string_view name);

    /// Plays from where the clip's state stands, and stops the others. An unknown name is logged and gives false.
    bool Play(std::string_view name);
    /// The default clip; false when there is none.
    bool Play();
    /// Plays forwards at normal speed, with `rewind` from the start. Throws when there is no such clip.
    void PlayForward(std::string_view name, bool rewind);
    /// Stops and rewinds: one clip, or all for the empty name.
    void Stop(std::string_view name = {});
    /// One clip, or any for the empty name.
    bool IsPlaying(std::string_view name = {});
    /// Shows the enabled states as they stand, now.
    void Sample();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStage(Stage stage) override;

    // From the pool: the player of a new object takes what that of a destroyed one gave back.
    template <class T>
    using List = std::vector<T, PoolAllocator<T>>;

    List<Ref<AnimationState>>& States();
    void PlayState(AnimationState& state);

    Ref<AnimationClip> m_DefaultClip;
    List<Ref<AnimationClip>> m_Clips;
    bool m_PlayAutomatically = true;

    List<Ref<AnimationState>> m_States;
    bool m_HasStates = false;
    ClipMixer m_Mixer;
};

}  // namespace kiln
