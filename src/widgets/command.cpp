/*
 * Copies a command's arguments off the script stack on first use and converts them.
 */
#include "widgets/command.h"

#include "platform/base/strings.h"
#include "ui/binding/command_stack.h"

namespace zib {

const kiln::Value& CommandArguments::operator[](int index) const {
    if (!m_Values) {
        m_Values.emplace();
        // All slots are filled at once: argument 3 comes from `GetTop(3)` into element 2, hence
        // `index - 1` below.
        for (int i = 0; i < kMaxCount; ++i) (*m_Values)[i] = CommandStack::Instance().GetTop(i + 1, m_FromSyncStack);
    }
    return kiln::At(*m_Values, index - 1);
}

double CommandArguments::Double(int index) const {
    const kiln::Value& value = (*this)[index];
    if (value.IsNumber()) return value.Number();
    if (value.IsNil() || value.IsBool()) return value.IsTruthy();
    if (const auto parsed = kiln::ParseNumber<double>(Name(index))) return *parsed;
    throw kiln::ArgumentError("command argument {0} is no number: {1}", index, value);
}

bool CommandArguments::Flag(int index) const {
    // "TRUE" gives true here; "0" and "2" fall through to `Double` and give false and true.
    if (kiln::EqualsIgnoringCase(Name(index), "true")) return true;
    if (kiln::EqualsIgnoringCase(Name(index), "false")) return false;
    return Double(index) != 0;
}

}  // namespace zib
