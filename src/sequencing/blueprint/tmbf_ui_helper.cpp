#include "sequencing/blueprint/tmbf_ui_helper.h"

#include "platform/flow/flow_machine.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

namespace {

void SetIn(VariableDeclarations* place, const std::string& key, const Value& value) {
    if (place) (*place)[key] = value;
}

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

FlowGraphInstance* TMBFUIHelper::GetGraphReference(const GameObject* go) {
    const Handle<FlowMachine> machine = go ? go->GetComponent<FlowMachine>() : nullptr;
    return machine ? machine->Instance() : nullptr;
}

void TMBFUIHelper::Describe(Class<TMBFUIHelper>& type) {
    type.Static("GetVarApp", &GetVarApp)
        .Static("SetVarApp", &SetVarApp)
        .Static("GetVarScene", &GetVarScene)
        .Static("SetVarScene", &SetVarScene)
        .Static("GetVarSaved", &GetVarSaved)
        .Static("SetVarSaved", &SetVarSaved);
}

KILN_CLASS(TMBFUIHelper);

}  // namespace zib
