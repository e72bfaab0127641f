#include "table/query_gateway.h"

namespace zib {

using namespace kiln;

std::optional<Value> QueryGateway::Ask(std::string_view name, Arguments arguments) const {
    // A copy, since the function may register another one while it runs.
    const Function gateway = m_Function;
    if (!gateway) return std::nullopt;
    // The texts are borrowed: the caller's name and arguments outlive the call, and whatever keeps one copies it.
    Values all;
    all.Add(std::in_place, Value::Borrowed{name});
    for (const Value& argument : arguments) {
        if (argument.IsText()) {
            all.Add(std::in_place, Value::Borrowed{argument.Text()});
        } else {
            all.Add(argument);
        }
    }
    Values results;
    gateway.Invoke(all, results);
    return results.empty() ? Value() : std::move(results[0]);
}

bool QueryGateway::AskYesNo(std::string_view name, Arguments arguments) const {
    const Value answer = Ask(name, arguments).value_or(Value());
    return answer.IsBool() && answer.IsTruthy();
}

std::string QueryGateway::AskText(std::string_view name, Arguments arguments) const {
    const Value answer = Ask(name, arguments).value_or(Value());
    return answer.IsText() ? std::string(answer.Text()) : std::string();
}

}  // namespace zib
