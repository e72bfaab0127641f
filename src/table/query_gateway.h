#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/reflect/value.h"

namespace zib {

/// One script function that answers the view's questions: it is called with the question's name and arguments. The
/// card table has one, and the Storm mini-game another.
class QueryGateway {
public:
    /// Replaces the function; none stops the answers.
    void Register(const kiln::Function& function) { m_Function = function; }

    /// Nothing while no function is registered, and nil for a function that answers nothing. A script error reaches
    /// the caller. The name and the texts among the arguments are lent to the function, not copied: a question asked
    /// for every card drawn allocates nothing.
    std::optional<kiln::Value> Ask(std::string_view name, kiln::Arguments arguments) const;
    /// True only for an answer of true: false without a function, and for nil or an answer of another kind.
    bool AskYesNo(std::string_view name, kiln::Arguments arguments) const;
    /// The answer when it is a text: empty without a function, and for nil or an answer of another kind.
    std::string AskText(std::string_view name, kiln::Arguments arguments) const;

private:
    kiln::Function m_Function;
};

}  // namespace zib
