#pragma once

#include <utility>

#include "platform/base/small_list.h"
#include "platform/flow/unit.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// One pass of control through a graph, with the values that its units set on the way. A value output that this flow
/// has not set gives what its getter gives.
class Flow {
public:
    explicit Flow(FlowGraphInstance& graph) : m_Graph(graph) {}
    Flow(const Flow&) = delete;

    FlowGraphInstance& Graph() const { return m_Graph; }
    /// The scene object whose machine runs the graph; null for a graph that no machine runs.
    Handle<GameObject> Self() const;

    /// Follows the control links from `output` until a unit ends the flow. An error is logged with the graph and the
    /// unit, and ends the flow there.
    void Run(const ControlOutput& output);

    /// The connected output's value in this flow, or else the input's default; converted to the input's type.
    Value GetValue(const ValueInput& input);
    void SetValue(const ValueOutput& output, Value value);

private:
    FlowGraphInstance& m_Graph;
    SmallList<std::pair<const ValueOutput*, Value>, 4> m_Values;
};

}  // namespace kiln
