#pragma once

#include <cstdint>
#include <string>

#include "platform/reflect/value.h"
#include "platform/scene/component.h"

namespace kiln {
class Text;
}

namespace zib::Pelquin::UI {

/// Counts a number up or down on the text on its object, and can shorten large values with K and M. It is enabled
/// while it counts.
class UGUINumJump final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UGUINumJump>& type);

    /// Counts from one number to the other over `duration` seconds, then calls `onfinish(true)`. `formatStr` is a
    /// composite format such as "{0:N0} coins"; shortening, asked for with `needShrink`, is only for magnitudes of 1000
    /// or more. Replaces a count under way, whose callback is dropped.
    void Play(int32_t startNum, int32_t endNum, float duration, std::string formatStr, kiln::Function onfinish,
              bool needShrink);
    void Reset();
    void SetText(int32_t num);

    /// "1,234", "12.3K", "1.0M", "999.9M+", or what `LuaOptimizeNumber` makes of it.
    static std::string OptimizeNumber(int32_t num);

    int32_t startNum = 0;
    int32_t endNum = 0;
    float duration = 0;
    float elapseTime = 0;
    bool ignoreTimeScale = false;
    std::string formatStr;
    bool needShrink = false;
    kiln::Function onFinish;
    /// Set by the scripts to shorten numbers their own way.
    static inline auto& LuaOptimizeNumber = *new kiln::Function();

private:
    void OnWake() override;
    void OnUpdate() override;

    kiln::Handle<kiln::Text> textLabel;
};

/// Shows random numbers on the text on its object for a while.
class UGUIRandomNum final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UGUIRandomNum>& type);

    /// From `min` up to, but without, `max`, each frame for `duration` seconds.
    void RandomNum(float duration, int32_t min, int32_t max);
    void StopRandom();

    int32_t MinNum = 0;
    int32_t MaxNum = 0;
    float Duration = 0;
    float useDuration = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    kiln::Handle<kiln::Text> textComp;
};

}  // namespace zib::Pelquin::UI
