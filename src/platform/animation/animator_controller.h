#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/reflect/value.h"

namespace kiln {

/// The name of an animator's parameter or state, as its hash: `static constexpr AnimatorId kPlay = "Play";`
struct AnimatorId {
    constexpr AnimatorId() = default;
    constexpr AnimatorId(const char* name) : AnimatorId(std::string_view(name)) {}
    constexpr AnimatorId(const std::string& name) : AnimatorId(std::string_view(name)) {}

    constexpr AnimatorId(std::string_view name) {
        uint32_t fnv = 2166136261;
        for (char c : name) fnv = (fnv ^ static_cast<uint8_t>(c)) * 16777619;
        hash = static_cast<int32_t>(fnv);
    }

    bool operator==(const AnimatorId&) const = default;

    int32_t hash = 0;
};

/// Scripts give the name or the hash.
template <>
struct Crossing<AnimatorId> {
    static constexpr std::string_view kName = "name";
    static Value ToValue(AnimatorId id) { return id.hash; }
    static AnimatorId FromValue(const Value& value);
    static Fit Fits(const Value& value) { return value.IsText() || value.IsInteger() ? Fit::Exact : Fit::None; }
};

enum class AnimatorParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameter {
    static void Describe(Class<AnimatorParameter>& type);

    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    double defaultValue = 0;
};

enum class AnimatorTest { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    static void Describe(Class<AnimatorCondition>& type);

    std::string parameter;
    AnimatorTest test = AnimatorTest::If;
    double threshold = 0;
    size_t parameterIndex = 0;
};

/// Taken when all its conditions hold, and not before `exitTime` when it has one. Taking it uses up its triggers.
struct AnimatorTransition {
    static void Describe(Class<AnimatorTransition>& type);

    std::string to;
    std::vector<AnimatorCondition> conditions;
    std::optional<float> exitTime;  ///< Normalised.
    float duration = 0;             ///< Of the cross-fade, in seconds.
    size_t stateIndex = 0;
};

struct AnimatorState {
    static void Describe(Class<AnimatorState>& type);

    /// A state without a clip counts as one second long.
    float Length() const { return clip && clip->Length() > 0 ? clip->Length() : 1; }

    std::string name;
    Ref<AnimationClip> clip;
    float speed = 1;
    std::vector<AnimatorTransition> transitions;
};

/// One state machine. It begins in its first state; a later layer overrides what an earlier one writes.
struct AnimatorLayer {
    static void Describe(Class<AnimatorLayer>& type);

    std::optional<size_t> FindState(AnimatorId id) const;

    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;  ///< Tried first, also during a cross-fade.
};

class AnimatorController final : public Asset {
public:
    static void Describe(Class<AnimatorController>& type);

    const std::vector<AnimatorParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return m_Layers; }
    std::optional<size_t> FindParameter(AnimatorId id) const;
    /// The clips of all states.
    std::vector<Ref<AnimationClip>> Clips() const;

private:
    void Link();
    void Link(const AnimatorLayer& layer, AnimatorTransition& transition) const;

    std::vector<AnimatorParameter> m_Parameters;
    std::vector<AnimatorLayer> m_Layers;
    std::vector<AnimatorId> m_ParameterIds;
};

}  // namespace kiln
