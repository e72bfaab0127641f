/*
 * Gives units their ports and keeps the table of unit kinds by name. A unit fills its port lists
 * while it is defined; links and flows then hold plain pointers to those ports, so ports and units
 * must stay where they are in memory. Kinds have to be registered before a graph that names them
 * is read.
 */
#include "platform/flow/unit.h"

#include <algorithm>

#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/base/strings.h"

namespace kiln {
namespace {

struct Registry {
    TextMap<UnitKind> byName;
};

template <class Port>
Port* FindPort(const std::vector<std::unique_ptr<Port>>& ports, std::string_view key) {
    const auto found = std::ranges::find_if(ports, [key](const auto& port) { return port->key == key; });
    return found == ports.end() ? nullptr : found->get();
}

// Refuses a repeated key within one list; a control input and a value input may share a key, since
// their lists are apart. Each port has its own allocation, so the reference returned stays good
// when the vector grows.
template <class Port>
Port& AddPort(std::vector<std::unique_ptr<Port>>& ports, Port port, std::string_view kind) {
    if (FindPort(ports, port.key)) throw ArgumentError("two {0} are keyed \"{1}\"", kind, port.key);
    return *ports.emplace_back(std::make_unique<Port>(std::move(port)));
}

}  // namespace

// Never returns, which callers count on: `MakeUnit` uses the input right after the check that ends
// here when the lookup failed.
void UnitSettings::Fail(std::string_view field, std::string_view problem) const {
    if (field.empty()) throw ContentError("{0}: unit \"{1}\": {2}", m_File, m_Unit, problem);
    throw ContentError("{0}: unit \"{1}\", field \"{2}\": {3}", m_File, m_Unit, field, problem);
}

const ControlInput* Unit::FindControlInput(std::string_view key) const {
    return FindPort(m_ControlInputs, key);
}

ControlOutput* Unit::FindControlOutput(std::string_view key) {
    return FindPort(m_ControlOutputs, key);
}

ValueInput* Unit::FindValueInput(std::string_view key) {
    return FindPort(m_ValueInputs, key);
}

const ValueOutput* Unit::FindValueOutput(std::string_view key) const {
    return FindPort(m_ValueOutputs, key);
}

const ControlInput& Unit::AddControlInput(std::string key, std::function<const ControlOutput*(Flow&)> action) {
    return AddPort(m_ControlInputs, {this, std::move(key), std::move(action)}, "control inputs");
}

const ControlOutput& Unit::AddControlOutput(std::string key) {
    return AddPort(m_ControlOutputs, {this, std::move(key)}, "control outputs");
}

const ValueInput& Unit::AddValueInput(std::string key, PortType type, Value fallback) {
    return AddPort(m_ValueInputs, {this, std::move(key), type, std::move(fallback)}, "value inputs");
}

const ValueOutput& Unit::AddValueOutput(std::string key, PortType type, std::function<Value(Flow&)> getter) {
    return AddPort(m_ValueOutputs, {this, std::move(key), type, std::move(getter)}, "value outputs");
}

bool UnitKind::Register(UnitKind kind) {
    if (!kind.make) throw ArgumentError("the unit kind \"{0}\" makes nothing", kind.name);
    // `emplace` leaves an existing entry alone, so the first kind keeps the name and the second is
    // an error.
    if (!Immortal<Registry>().byName.emplace(kind.name, kind).second) {
        throw ArgumentError("two kinds of unit are named \"{0}\"", kind.name);
    }
    return true;
}

// Null for an unknown name. Graph assets keep the pointer, so an entry must not move or go once it
// is in the registry.
const UnitKind* UnitKind::Find(std::string_view name) {
    return FindIn(Immortal<Registry>().byName, name);
}

std::vector<std::string_view> UnitKind::Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, kind] : Immortal<Registry>().byName) names.push_back(kind.name);
    std::ranges::sort(names);
    return names;
}

}  // namespace kiln
