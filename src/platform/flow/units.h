#pragma once

#include <string>

#include "platform/flow/unit.h"
#include "platform/flow/variables.h"

namespace kiln {

/// Starts a flow when its machine's object hears the custom event of its name (the runtime's hook "Custom"). Its
/// control output is "", and its value outputs "argument_0" onwards hold the event's arguments.
class CustomEvent final : public Unit {
public:
    CustomEvent(std::string name, int32_t argumentCount)
        : m_EventName(std::move(name)), m_ArgumentCount(argumentCount) {}

    const std::string& EventName() const { return m_EventName; }
    /// Missing arguments are nil; extra ones are dropped.
    void Raise(Arguments arguments);

private:
    void Define() override;

    std::string m_EventName;
    int32_t m_ArgumentCount;
    const ControlOutput* m_Trigger = nullptr;
    std::vector<const ValueOutput*> m_Arguments;
};

/// Reads, or writes, one variable of a place. An object's variables are those of the value input "object", or of the
/// machine's own object when nothing is linked there.
class VariableUnit final : public Unit {
public:
    VariableUnit(VariableKind kind, std::string name, bool sets)
        : m_Kind(kind), m_Name(std::move(name)), m_Sets(sets) {}

private:
    void Define() override;
    VariableDeclarations* Place(Flow& flow) const;

    VariableKind m_Kind;
    std::string m_Name;
    bool m_Sets;
    const ValueInput* m_Object = nullptr;
    const ValueInput* m_Input = nullptr;
    const ControlOutput* m_Assigned = nullptr;
};

}  // namespace kiln
