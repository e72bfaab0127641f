/*
 * Keeps a live instance of a graph from waking until the machine is destroyed, and starts flows in
 * it by event name. Waking and setting a graph both lead to `Build`, which does nothing while an
 * instance exists, so replacing a graph means dropping the old instance first.
 */
#include "platform/flow/flow_machine.h"

#include "platform/base/log.h"
#include "platform/flow/units.h"
#include "platform/reflect/class.h"

namespace kiln {

void FlowMachine::TriggerCustomEvent(GameObject& target, std::string_view name, Arguments arguments) {
    for (const Handle<FlowMachine>& machine : target.GetComponents<FlowMachine>()) {
        // Held, so that a flow that changes the machine's graph does not pull the units from under the others.
        const std::shared_ptr<FlowGraphInstance> graph = machine->m_Instance;
        if (!graph || !machine->IsActiveAndEnabled()) continue;
        for (const std::unique_ptr<Unit>& unit : graph->Units()) {
            // No stop at the first match: several units may answer to one name, and each is raised
            // in the order of the graph's units.
            if (auto* const event = dynamic_cast<CustomEvent*>(unit.get()); event && event->EventName() == name) {
                event->Raise(arguments);
            }
        }
    }
}

void FlowMachine::SetGraph(Ref<FlowGraphAsset> graph) {
    m_Graph = std::move(graph);
    m_Instance = nullptr;
    if (IsAwake()) Build();
}

void FlowMachine::Build() {
    if (!m_Graph || m_Instance) return;
    // When `Instantiate` throws, nothing is assigned and the machine stays without an instance;
    // events then pass it by.
    Guarded([&] { m_Instance = m_Graph->Instantiate(&GetGameObject()); }, LogType::Error);
}

void FlowMachine::OnDestroy() {
    m_Instance = nullptr;
}

void FlowMachine::Describe(Class<FlowMachine>& type) {
    type.Summary(
            "Runs a flow graph on its object: it makes the graph's units when it wakes, and its custom events start "
            "flows.")
        .StoredProperty("graph", &FlowMachine::m_Graph, &FlowMachine::SetGraph)
        .Doc("Makes the new graph's units at once when awake, and forgets the old ones and their variables.")
        .Static("TriggerCustomEvent", &FlowMachine::TriggerCustomEvent)
        .Doc(
            "Starts a flow from each custom event unit named `name`, in every machine on `target`, with the arguments "
            "as the unit's outputs. Runs within the call.",
            {"target", "name", "arguments"});
}

KILN_CLASS(FlowMachine, Behaviour);

}  // namespace kiln
