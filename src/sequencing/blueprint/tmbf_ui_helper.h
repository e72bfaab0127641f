#pragma once

#include <string>

#include "platform/flow/flow_graph.h"

namespace zib {

/// The flow graphs' variables of each place, for the scripts and the game. A get where nothing declares variables is
/// nil, and a set there does nothing.
struct TMBFUIHelper {
    static void Describe(kiln::Class<TMBFUIHelper>& type);

    static kiln::Value GetVarApp(const std::string& key);
    static void SetVarApp(const std::string& key, const kiln::Value& value);
    static kiln::Value GetVarScene(const std::string& key);
    static void SetVarScene(const std::string& key, const kiln::Value& value);
    static kiln::Value GetVarSaved(const std::string& key);
    static void SetVarSaved(const std::string& key, const kiln::Value& value);
    static kiln::Value GetVarObject(const kiln::GameObject* go, const std::string& key);
    static void SetVarObject(const kiln::GameObject* go, const std::string& key, const kiln::Value& value);
    static kiln::Value GetVarGraph(const kiln::GameObject* go, const std::string& key);
    static void SetVarGraph(const kiln::GameObject* go, const std::string& key, const kiln::Value& value);

    /// The root graph of the object's flow machine; null without one.
    static kiln::FlowGraphInstance* GetGraphReference(const kiln::GameObject* go);
    /// Whether the object has a flow machine that runs a graph, and so can be its graph reference.
    static bool HasGraphReference(const kiln::GameObject* go) { return GetGraphReference(go) != nullptr; }
};

}  // namespace zib
