#pragma once

#include <optional>
#include <string>

#include "platform/reflect/value.h"

namespace zib {

/// One script function that answers the view's questions: it is called with the question's name and arguments. The
/// card table has one, and the Storm mini-game another.
class QueryGateway {
public:
    /// Replaces the function; none stops the answers.
    void Register(const kiln::Function& function) { m_Function = function; }

    /// Nothing while no function is registered, and nil for a function that answers nothing. A script error reaches
    /// the caller.
    std::optional<kiln::Value> Ask(const std::string& name, kiln::Arguments arguments) const;
    /// False without a function.
    bool AskYesNo(const std::string& name, kiln::Arguments arguments) const;
    /// Empty without a function, and for nil.
    std::string AskText(const std::string& name, kiln::Arguments arguments) const;

private:
    kiln::Function m_Function;
};

}  // namespace zib
