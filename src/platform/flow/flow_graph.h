#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/asset.h"
#include "platform/base/mistakes.h"
#include "platform/flow/unit.h"
#include "platform/flow/variables.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// The units of a graph, made for one machine, with their links and the graph's own variables.
class FlowGraphInstance {
public:
    FlowGraphInstance(std::string name, Handle<GameObject> owner)
        : m_Name(std::move(name)), m_Owner(std::move(owner)) {}
    FlowGraphInstance(const FlowGraphInstance&) = delete;

    const std::string& Name() const { return m_Name; }
    const Handle<GameObject>& Owner() const { return m_Owner; }
    VariableDeclarations& Variables() { return m_Variables; }
    const std::vector<std::unique_ptr<Unit>>& Units() const { return m_Units; }

private:
    friend class FlowGraphAsset;

    std::string m_Name;
    Handle<GameObject> m_Owner;
    VariableDeclarations m_Variables;
    std::vector<std::unique_ptr<Unit>> m_Units;
};

/// A flow graph as a `.flow` file writes it: named units, each with its `kind` and that kind's settings, the control
/// links and value links between their ports as [unit, output key, unit, input key], and the graph's variables.
///
///     {"units": {"hit": {"kind": "CustomEvent", "name": "Hit", "arguments": 1},
///                "add": {"kind": "SetVariable", "scope": "Graph", "name": "score"}},
///      "control": [["hit", "", "add", "assign"]],
///      "values": [["hit", "argument_0", "add", "input"]],
///      "variables": {"score": 0}}
///
/// A unit's `defaults` set its value inputs' defaults by key. An output leads to one input, an input takes one value,
/// and neither kind of link may lead back to the unit it left. A file that breaks a rule is refused whole, with an
/// error that names the file, the unit and the field.
class FlowGraphAsset final : public Asset {
public:
    /// Named after the file unless it says otherwise. Throws `ContentError`.
    static Ref<FlowGraphAsset> Read(const Value& json, std::string_view file);

    /// Throws `ContentError`.
    std::unique_ptr<FlowGraphInstance> Instantiate(const Handle<GameObject>& owner) const;

private:
    struct UnitEntry {
        std::string name;
        const UnitKind* kind;
        Value settings;
    };
    struct Link {
        std::string from, output, to, input;
    };

    std::unique_ptr<Unit> MakeUnit(const UnitEntry& entry, FlowGraphInstance& graph, Mistakes<>& mistakes) const;
    void Connect(FlowGraphInstance& graph) const;

    std::string m_File;
    std::vector<UnitEntry> m_Units;
    std::vector<Link> m_ControlLinks;
    std::vector<Link> m_ValueLinks;
    VariableDeclarations m_Variables;
};

}  // namespace kiln
