/*
 * Control is pushed and values are pulled: a loop calls one unit's action after another, each
 * naming the output to follow, while a value is looked up only when asked for. A getter's result
 * is not kept, so it runs again at each request unless the output was set.
 */
#include "platform/flow/flow.h"

#include "platform/base/log.h"
#include "platform/flow/flow_graph.h"

namespace kiln {

Handle<GameObject> Flow::Self() const {
    return m_Graph.Owner();
}

void Flow::Run(const ControlOutput& output) {
    const ControlOutput* next = &output;
    // Declared outside the `try` so that the handler can name the unit that threw.
    const Unit* unit = output.unit;
    try {
        while (next && next->target) {
            unit = next->target->unit;
            next = next->target->action(*this);
        }
    } catch (const std::exception& error) {
        Log::Error("{0}: unit \"{1}\": {2}", m_Graph.Name(), unit->Name(), error);
    }
}

Value Flow::GetValue(const ValueInput& input) {
    if (!input.source) return ConvertTo(input.fallback, input.type);
    for (const auto& [output, value] : m_Values) {
        if (output == input.source) return ConvertTo(value, input.type);
    }
    const auto& getter = input.source->getter;
    return ConvertTo(getter ? getter(*this) : Value(), input.type);
}

void Flow::SetValue(const ValueOutput& output, Value value) {
    for (auto& [held, stored] : m_Values) {
        if (held == &output) {
            stored = std::move(value);
            return;
        }
    }
    m_Values.Add(&output, std::move(value));
}

}  // namespace kiln
