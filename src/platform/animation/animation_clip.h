#pragma once

#include <string>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/math/curve.h"
#include "platform/reflect/fwd.h"

namespace kiln {

enum class ClipWrap { Once, Loop, PingPong, ClampForever };

/// One number over time, written into a described field or property.
struct ClipTrack {
    static void Describe(Class<ClipTrack>& type);

    std::string path;       ///< Below the animated object.
    std::string component;  ///< A class name; empty for the transform, or for the object itself ("active").
    std::string field;      ///< "alpha", or one part of a record: "localPosition.x". A flag is set above 0.5.
    Curve keys;
};

/// Calls `functionName` on the animated object's behaviours. The method takes nothing, the text, the float, the integer
/// or this whole record.
struct AnimationEvent {
    static void Describe(Class<AnimationEvent>& type);

    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    std::string clipName;  ///< Filled in when the event fires.
};

class AnimationClip final : public Asset {
public:
    static void Describe(Class<AnimationClip>& type);

    /// Seconds: as authored, or up to the last key or event when that is later.
    float Length() const { return m_Length; }
    ClipWrap Wrap() const { return m_Wrap; }
    bool IsLooping() const { return m_Wrap == ClipWrap::Loop || m_Wrap == ClipWrap::PingPong; }
    bool IsEmpty() const { return m_Tracks.empty() && m_Events.empty(); }
    const std::vector<ClipTrack>& Tracks() const { return m_Tracks; }
    /// In order of time.
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

    /// The place in the clip after `time` seconds of play.
    float LocalTime(float time) const;

private:
    void Prepare();

    std::string m_AuthoredName;
    float m_Length = 0;
    ClipWrap m_Wrap = ClipWrap::Once;
    std::vector<ClipTrack> m_Tracks;
    std::vector<AnimationEvent> m_Events;
};

}  // namespace kiln
