#pragma once

#include <optional>
#include <vector>

#include "platform/flow/unit.h"
#include "sequencing/blueprint/tm_lua_function_info.h"
#include "sequencing/blueprint/tmx_graph_utility.h"

namespace zib {

/// A flow unit that stands for one described Lua function. Without a description it has no ports.
class CustomLuaUnit : public kiln::Unit {
public:
    explicit CustomLuaUnit(std::optional<TMLuaFunctionInfo> member) : member(std::move(member)) {}

    bool CanDefine() const { return member.has_value(); }

    std::optional<TMLuaFunctionInfo> member;
};

/// Calls its Lua function with its value inputs "in_Val1" onwards, and gives the results on "out_Val1" onwards; the
/// control input and output are both "". It reaches Lua only through `TMXGraphUtility`'s executor, and reports failed
/// calls to its log reporter, as "Lua function NAME run error" and the error on the next line. A missing function is
/// passed over; the executor has said so.
///
/// In the flow that made the call an output holds its result converted to the output's type; anywhere else it reads
/// the last call's result as it came.
class InvokeLua final : public CustomLuaUnit {
public:
    using CustomLuaUnit::CustomLuaUnit;

    int32_t inArgumentCount = 0;
    int32_t outArgumentCount = 0;
    std::vector<kiln::Value> resultValue;

private:
    void Define() override;
    const kiln::ControlOutput* Enter(kiln::Flow& flow);
    void Call(kiln::Flow& flow, ITMBFLuaExcuse& excuse);

    const kiln::ControlOutput* exit = nullptr;
    std::vector<const kiln::ValueInput*> inputParameters;
    std::vector<const kiln::ValueOutput*> outputParameters;
};

}  // namespace zib
