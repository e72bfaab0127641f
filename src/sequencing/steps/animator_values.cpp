/*
 * Turns an authored text into a typed animator parameter, checking the text before the animator is
 * touched.
 */
#include "sequencing/steps/animator_values.h"

#include "platform/animation/animator.h"
#include "platform/base/strings.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

bool SetAnimatorValue(Animator& animator, EnumValueType type, const std::string& name, const std::string& value) {
    switch (type) {
        case EnumValueType::Bool:
            // Both words are tested, or any other text would count as false: "TRUE" sets true,
            // "False" sets false, and "yes" is refused.
            if (!EqualsIgnoringCase(value, "true") && !EqualsIgnoringCase(value, "false")) return false;
            animator.SetBool(name, EqualsIgnoringCase(value, "true"));
            return true;
        case EnumValueType::Float:
            // Parsed first, so a text that is no number leaves the parameter at its old value.
            if (const auto number = ParseNumber<float>(value)) {
                animator.SetFloat(name, *number);
                return true;
            }
            return false;
        case EnumValueType::Int:
            if (const auto number = ParseNumber<int>(value)) {
                animator.SetInteger(name, *number);
                return true;
            }
            return false;
        case EnumValueType::Trigger: animator.SetTrigger(name); return true;
    }
    // Reached only by a value outside the enum, such as 7 cast to it. True here keeps false for
    // one meaning: the text could not be read.
    return true;
}

KILN_ENUM(EnumValueType, Bool, Float, Int, Trigger);
KILN_ENUM_SUMMARY(EnumValueType, "The kinds of animator parameter that a step sets from an authored text.",
                  "Bool: A bool, from \"true\" or \"false\" in any case; another text sets nothing.",
                  "Float: A number, from its text; a text that is no number sets nothing.",
                  "Int: An integer, from its text; a text that is no integer sets nothing.",
                  "Trigger: A trigger, set whatever the text.");

}  // namespace zib
