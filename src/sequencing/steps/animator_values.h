#pragma once

#include <cstdint>
#include <string>

namespace kiln {
class Animator;
}

namespace zib {

/// The kinds of animator parameter that a step sets from an authored text.
enum class EnumValueType : int32_t { Bool = 0, Float = 1, Int = 2, Trigger = 3 };

/// Sets the animator's parameter `name` to `value` read as the kind: a flag is "true" or "false" in any case, a number
/// has "." as its decimal separator, and a trigger reads no text. Another kind sets nothing. False, setting nothing,
/// when the text does not read as the kind.
bool SetAnimatorValue(kiln::Animator& animator, EnumValueType type, const std::string& name, const std::string& value);

}  // namespace zib
