#include "table/query_gateway.h"

namespace zib {

using namespace kiln;

std::optional<Value> QueryGateway::Ask(const std::string& name, Arguments arguments) const {
    // A copy, since the function may register another one while it runs.
    const Function gateway = m_Function;
    if (!gateway) return std::nullopt;
    Values all;
    all.Add(name);
    for (const Value& argument : arguments) all.Add(argument);
    Values results;
    gateway.Invoke(all, results);
    return results.empty() ? Value() : std::move(results[0]);
}

bool QueryGateway::AskYesNo(const std::string& name, Arguments arguments) const {
    const Value answer = Ask(name, arguments).value_or(Value());
    return answer.IsBool() && answer.IsTruthy();
}

std::string QueryGateway::AskText(const std::string& name, Arguments arguments) const {
    const Value answer = Ask(name, arguments).value_or(Value());
    return answer.IsText() ? std::string(answer.Text()) : std::string();
}

}  // namespace zib
