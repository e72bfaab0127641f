#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum.h"
#include "platform/flow/port_type.h"

namespace kiln {

class Flow;
class FlowGraphInstance;
class Unit;
struct ControlOutput;
struct ValueOutput;

/// Where a flow enters a unit. Its action runs the unit and says where the flow leaves it; null ends the flow.
struct ControlInput {
    Unit* unit = nullptr;
    std::string key;
    std::function<const ControlOutput*(Flow&)> action;
};

struct ControlOutput {
    Unit* unit = nullptr;
    std::string key;
    const ControlInput* target = nullptr;
};

/// Reads the value of the output that it is connected to, or else its default, converted to its type.
struct ValueInput {
    Unit* unit = nullptr;
    std::string key;
    PortType type = PortType::Any;
    Value fallback;
    const ValueOutput* source = nullptr;
};

/// A value that a flow sets, or else that its getter gives.
struct ValueOutput {
    Unit* unit = nullptr;
    std::string key;
    PortType type = PortType::Any;
    std::function<Value(Flow&)> getter;
};

/// The settings that a graph file gives one unit, with errors that name the file, the unit and the field.
class UnitSettings {
public:
    UnitSettings(std::string_view file, std::string_view unit, const Value& json)
        : m_File(file), m_Unit(unit), m_Json(json) {}

    /// Nil when the file leaves it out.
    Value Field(std::string_view name) const { return m_Json[name]; }
    /// The field as a `T`, an enumeration by its member's name or number; `fallback` when absent.
    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        const Value value = Field(name);
        if (value.IsNil()) return fallback;
        if constexpr (std::is_enum_v<T>) {
            if (value.IsText()) {
                if (const auto member = enumInfoOf<T>->ValueOf(value.Text())) return static_cast<T>(*member);
                Fail(name, Format("{0} has no member \"{1}\"", enumInfoOf<T>->Name(), value.Text()));
            }
        }
        try {
            return value.As<T>();
        } catch (const Error& error) {
            Fail(name, error.what());
        }
    }
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

private:
    std::string_view m_File;
    std::string_view m_Unit;
    const Value& m_Json;
};

/// One node of a flow graph. It declares its ports in `Define`, once for each graph that holds it. Keys are unique
/// among the ports of one kind: a unit's control input and control output may both be "".
class Unit {
public:
    virtual ~Unit() = default;

    /// The unit's name in its file.
    const std::string& Name() const { return m_Name; }
    FlowGraphInstance& Graph() const { return *m_Graph; }

    // Null for a key that the unit lacks.
    const ControlInput* FindControlInput(std::string_view key) const;
    ControlOutput* FindControlOutput(std::string_view key);
    ValueInput* FindValueInput(std::string_view key);
    const ValueOutput* FindValueOutput(std::string_view key) const;

    const std::vector<std::unique_ptr<ControlOutput>>& ControlOutputs() const { return m_ControlOutputs; }
    const std::vector<std::unique_ptr<ValueInput>>& ValueInputs() const { return m_ValueInputs; }
    const std::vector<std::unique_ptr<ValueOutput>>& ValueOutputs() const { return m_ValueOutputs; }

protected:
    virtual void Define() = 0;

    // Throw `ArgumentError` for a key that is taken.
    const ControlInput& AddControlInput(std::string key, std::function<const ControlOutput*(Flow&)> action);
    const ControlOutput& AddControlOutput(std::string key);
    const ValueInput& AddValueInput(std::string key, PortType type, Value fallback = {});
    const ValueOutput& AddValueOutput(std::string key, PortType type, std::function<Value(Flow&)> getter = {});

private:
    friend class FlowGraphAsset;

    std::string m_Name;
    FlowGraphInstance* m_Graph = nullptr;
    std::vector<std::unique_ptr<ControlInput>> m_ControlInputs;
    std::vector<std::unique_ptr<ControlOutput>> m_ControlOutputs;
    std::vector<std::unique_ptr<ValueInput>> m_ValueInputs;
    std::vector<std::unique_ptr<ValueOutput>> m_ValueOutputs;
};

/// A kind of unit as graph files name it. The engine gives a few; the game registers its own, in a source file.
struct UnitKind {
    static bool Register(UnitKind kind);
    /// Null for a name that nobody has registered.
    static const UnitKind* Find(std::string_view name);
    /// In the order of their names, for the reference.
    static std::vector<std::string_view> Names();

    std::string_view name;
    /// Reads the unit's settings; throws through `UnitSettings::Fail`.
    std::unique_ptr<Unit> (*make)(const UnitSettings& settings) = nullptr;
};

}  // namespace kiln
