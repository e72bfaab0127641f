#pragma once

#include <string>

#include "platform/reflect/value.h"

namespace zib {

/// Hands vibration requests to the scripts, which carry them out. Until they have defined their functions, requests
/// are dropped.
class VibrateEffectProxy {
public:
    enum class EnumVibrateType { Light = 1, Medium, Heavy };

    static void Describe(kiln::Class<VibrateEffectProxy>& type);

    /// `count` pulses of one `EnumVibrateType`, `interapt` apart, after `delay`.
    static void Vibrate(int type, int count, int interapt, int delay);
    /// Only the scripts read the text.
    static void SequenceVibrate(const std::string& seqStr);
};

}  // namespace zib
