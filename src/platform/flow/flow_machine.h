#pragma once

#include <memory>
#include <string_view>

#include "platform/flow/flow_graph.h"
#include "platform/scene/component.h"

namespace kiln {

/// Runs a flow graph on its object: it makes the graph's units when it wakes, and its custom events start flows.
class FlowMachine final : public Behaviour {
public:
    static void Describe(Class<FlowMachine>& type);

    /// Starts a flow from each custom event unit named `name`, in every machine on `target`, with the arguments as
    /// the unit's outputs. Runs within the call.
    static void TriggerCustomEvent(GameObject& target, std::string_view name, Arguments arguments);

    const Ref<FlowGraphAsset>& Graph() const { return m_Graph; }
    /// Makes the new graph's units at once when awake, and forgets the old ones and their variables.
    void SetGraph(Ref<FlowGraphAsset> graph);
    /// Null before the machine wakes, or without a graph.
    FlowGraphInstance* Instance() const { return m_Instance.get(); }

private:
    void OnWake() override { Build(); }
    void OnDestroy() override;
    void Build();

    Ref<FlowGraphAsset> m_Graph;
    std::shared_ptr<FlowGraphInstance> m_Instance;
};

}  // namespace kiln
