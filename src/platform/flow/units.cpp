/*
 * Builds the units that start a flow from an event and that read or write a variable. A maker
 * checks the graph file's settings before the unit exists. Define then declares the ports and
 * keeps pointers to them, and Raise and the port callbacks work through those pointers, so Define
 * has to come first.
 */
#include "platform/flow/units.h"

#include "platform/base/enum.h"
#include "platform/flow/flow.h"
#include "platform/flow/flow_graph.h"

namespace kiln {

void CustomEvent::Raise(Arguments arguments) {
    Flow flow(Graph());
    // With three declared arguments and two given, argument_0 and argument_1 are set and
    // argument_2 stays unset. This precedes Run, so that the units it reaches can read the values.
    for (size_t i = 0; i < m_Arguments.size() && i < arguments.size(); ++i)
        flow.SetValue(*m_Arguments[i], arguments[i]);
    flow.Run(*m_Trigger);
}

void CustomEvent::Define() {
    m_Trigger = &AddControlOutput("");
    for (int32_t i = 0; i < m_ArgumentCount; ++i) {
        m_Arguments.push_back(&AddValueOutput(Format("argument_{0}", i), PortType::Any));
    }
}

VariableDeclarations* VariableUnit::Place(Flow& flow) const {
    switch (m_Kind) {
        case VariableKind::Graph: return &flow.Graph().Variables();
        case VariableKind::Object: {
            // The link decides, not the value: a linked input that gives a null handle leads to
            // null here, not to the flow's own object.
            const Handle<GameObject> object =
                m_Object->source ? flow.GetValue(*m_Object).As<Handle<GameObject>>() : flow.Self();
            return Variables::OfObject(object.Get());
        }
        case VariableKind::Scene: return Variables::OfActiveScene();
        case VariableKind::Application: return &Variables::OfApplication();
        case VariableKind::Saved: return &Variables::OfSaved();
    }
    return nullptr;
}

void VariableUnit::Define() {
    m_Object = &AddValueInput("object", PortType::Object);
    if (!m_Sets) {
        AddValueOutput("value", PortType::Any, [this](Flow& flow) { return GetVariable(Place(flow), m_Name); });
        return;
    }
    m_Input = &AddValueInput("input", PortType::Any);
    m_Assigned = &AddControlOutput("assigned");
    AddControlInput("assign", [this](Flow& flow) {
        // Fetched before the place is looked up, so no pointer to a place is held while other
        // units' getters run.
        const Value value = flow.GetValue(*m_Input);
        // Assigning through Place would change the value in memory but leave the preferences as
        // they were.
        if (m_Kind == VariableKind::Saved) {
            Variables::SetSaved(m_Name, value);
        } else if (VariableDeclarations* const place = Place(flow)) {
            (*place)[m_Name] = value;
        }
        return m_Assigned;
    });
}

namespace {

std::unique_ptr<Unit> MakeCustomEvent(const UnitSettings& settings) {
    const auto name = settings.Get<std::string>("name");
    if (name.empty()) settings.Fail("name", "the event's name is missing");
    const auto count = settings.Get<int32_t>("arguments");
    if (count < 0) settings.Fail("arguments", "a count cannot be negative");
    return std::make_unique<CustomEvent>(name, count);
}

// A template argument, because `make` is a plain function pointer that takes the settings alone.
template <bool kSets>
std::unique_ptr<Unit> MakeVariableUnit(const UnitSettings& settings) {
    const auto name = settings.Get<std::string>("name");
    if (name.empty()) settings.Fail("name", "the variable's name is missing");
    return std::make_unique<VariableUnit>(settings.Get<VariableKind>("scope", VariableKind::Graph), name, kSets);
}

}  // namespace

KILN_REGISTRATION = UnitKind::Register({.name = "CustomEvent", .make = &MakeCustomEvent});
KILN_REGISTRATION = UnitKind::Register({.name = "GetVariable", .make = &MakeVariableUnit<false>});
KILN_REGISTRATION = UnitKind::Register({.name = "SetVariable", .make = &MakeVariableUnit<true>});

}  // namespace kiln
