/*
 * Reads and writes flow-graph variables in five places: the application, the active scene, the
 * saved store, a game object, and the graph that an object's flow machine runs. An accessor finds
 * the declarations of its place and hands them to one shared getter or setter, so the case of a
 * place without variables is dealt with there. Saved writes go their own way, through
 * `Variables::SetSaved`. `Describe` gives the scripts the first three places; those that need a
 * `GameObject` are left to C++ callers.
 */
#include "sequencing/blueprint/tmbf_ui_helper.h"

#include "platform/flow/flow_machine.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

// A null `place` drops the value without an error, so a caller that must know whether the write
// landed has to look first.
void SetIn(VariableDeclarations* place, const std::string& key, const Value& value) {
    if (place) (*place)[key] = value;
}

// The pointer leads into the graph instance and is looked up afresh on each call; use it at once
// rather than keep it.
VariableDeclarations* GraphVariables(const GameObject* go) {
    FlowGraphInstance* const graph = TMBFUIHelper::GetGraphReference(go);
    return graph ? &graph->Variables() : nullptr;
}

}  // namespace

Value TMBFUIHelper::GetVarApp(const std::string& key) {
    return GetVariable(&Variables::OfApplication(), key);
}

void TMBFUIHelper::SetVarApp(const std::string& key, const Value& value) {
    SetIn(&Variables::OfApplication(), key, value);
}

Value TMBFUIHelper::GetVarScene(const std::string& key) {
    return GetVariable(Variables::OfActiveScene(), key);
}

void TMBFUIHelper::SetVarScene(const std::string& key, const Value& value) {
    SetIn(Variables::OfActiveScene(), key, value);
}

Value TMBFUIHelper::GetVarSaved(const std::string& key) {
    return GetVariable(&Variables::OfSaved(), key);
}

// Does not use `SetIn` on `OfSaved()`: that would change the declarations without passing through
// `SetSaved`.
void TMBFUIHelper::SetVarSaved(const std::string& key, const Value& value) {
    Variables::SetSaved(key, value);
}

Value TMBFUIHelper::GetVarObject(const GameObject* go, const std::string& key) {
    return GetVariable(Variables::OfObject(go), key);
}

void TMBFUIHelper::SetVarObject(const GameObject* go, const std::string& key, const Value& value) {
    SetIn(Variables::OfObject(go), key, value);
}

Value TMBFUIHelper::GetVarGraph(const GameObject* go, const std::string& key) {
    return GetVariable(GraphVariables(go), key);
}

void TMBFUIHelper::SetVarGraph(const GameObject* go, const std::string& key, const Value& value) {
    SetIn(GraphVariables(go), key, value);
}

// Null has three causes here: no object, no `FlowMachine` on it, or a machine with no instance.
// `HasGraphReference` and the graph accessors treat them alike.
FlowGraphInstance* TMBFUIHelper::GetGraphReference(const GameObject* go) {
    const Handle<FlowMachine> machine = go ? go->GetComponent<FlowMachine>() : nullptr;
    return machine ? machine->Instance() : nullptr;
}

void TMBFUIHelper::Describe(Class<TMBFUIHelper>& type) {
    type.Summary(
            "The flow graphs' variables of each place, for the scripts and the game. A get where nothing declares "
            "variables is nil, and a set there does nothing.")
        .Static("GetVarApp", &GetVarApp)
        .Doc("The application's flow-graph variable `key`; nil when there is none.", {"key"})
        .Static("SetVarApp", &SetVarApp)
        .Doc("Sets the application's flow-graph variable `key`.", {"key", "value"})
        .Static("GetVarScene", &GetVarScene)
        .Doc("The active scene's flow-graph variable `key`; nil when there is none.", {"key"})
        .Static("SetVarScene", &SetVarScene)
        .Doc("Sets the active scene's flow-graph variable `key`.", {"key", "value"})
        .Static("GetVarSaved", &GetVarSaved)
        .Doc("The saved flow-graph variable `key`, which outlives the process; nil when there is none.", {"key"})
        .Static("SetVarSaved", &SetVarSaved)
        .Doc("Sets the saved flow-graph variable `key`, which outlives the process.", {"key", "value"});
}

KILN_CLASS(TMBFUIHelper);

}  // namespace zib
