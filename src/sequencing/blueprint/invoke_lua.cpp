/*
 * Turns the stored description of a Lua function into a flow unit's ports, and calls that function
 * when control enters. Define lays the ports out in the order of the description's lists, and Call
 * relies on that order to pass arguments and hand back results. Enter stands between the flow and
 * Call: it turns away unknown function kinds, and makes a report of an exception. The executor and
 * the reporter are fetched from TMXGraphUtility when needed, so they may be registered after the
 * unit is built.
 */
#include "sequencing/blueprint/invoke_lua.h"

#include "platform/flow/flow.h"
#include "platform/flow/flow_graph.h"
#include "platform/reflect/content.h"
#include "sequencing/blueprint/tmx_graph_utility.h"

namespace zib {

using namespace kiln;

namespace {

/// Reports at `eAbnormal`; without a reporter the problem is raised as it is.
void ReportAbnormal(const std::string& info) {
    ITMBFLogReport* const reporter = TMXGraphUtility::logReport();
    if (!reporter) throw Error(info);
    reporter->Print(EnumTMBFLogLevel::eAbnormal, info);
}

ITMBFLuaExcuse& Excuse() {
    ITMBFLuaExcuse* const excuse = TMXGraphUtility::luaExcuse();
    if (!excuse) throw Error("no Lua executor is registered with TMXGraphUtility");
    return *excuse;
}

std::unique_ptr<Unit> MakeInvokeLua(const UnitSettings& settings) {
    const Value json = settings.Field("member");
    if (json.IsNil()) return std::make_unique<InvokeLua>(std::nullopt);
    TMLuaFunctionInfo member;
    try {
        Reading reading;
        Convert(json, shapeOf<TMLuaFunctionInfo>, &member, &reading);
    } catch (const Error& error) {
        settings.Fail("member", error.what());
    }
    return std::make_unique<InvokeLua>(std::move(member));
}

}  // namespace

void InvokeLua::Define() {
    if (!CanDefine()) return;
    AddControlInput("", [this](Flow& flow) { return Enter(flow); });
    exit = &AddControlOutput("");

    inArgumentCount = static_cast<int32_t>(member->def_params.size());
    for (int32_t i = 0; i < inArgumentCount; ++i) {
        const PortType type = member->def_params[i].type;
        inputParameters.push_back(
            &AddValueInput(Format("in_Val{0}", i + 1), type, TMXGraphUtility::GetLuaParamDefaultValue(type)));
    }
    outArgumentCount = static_cast<int32_t>(member->def_rets.size());
    for (int32_t i = 0; i < outArgumentCount; ++i) {
        // Reads resultValue when asked, so it follows later calls. Before the first call, or past
        // the last result, it gives an empty value: after a call with one result, i = 1 finds size
        // 1 and out_Val2 is empty.
        const auto result = [this, i](Flow&) {
            return i < static_cast<int32_t>(resultValue.size()) ? resultValue[i] : Value();
        };
        outputParameters.push_back(&AddValueOutput(Format("out_Val{0}", i + 1), member->def_rets[i].type, result));
    }
}

const ControlOutput* InvokeLua::Enter(Flow& flow) {
    const auto kind = static_cast<TMLuaFunType>(member->funType);
    if (kind != TMLuaFunType::eCommon && kind != TMLuaFunType::eStatic && kind != TMLuaFunType::eGlobal) {
        ReportAbnormal(Format("error lua funtype = {0}", member->funType));
        return exit;
    }
    // Fetched outside the try, so a missing executor is thrown to the caller and not reported as
    // an error of the Lua function.
    ITMBFLuaExcuse& excuse = Excuse();
    try {
        Call(flow, excuse);
    } catch (const std::exception& error) {
        ReportAbnormal(Format("Lua function {0} run error \n{1}", TMLuaFunctionInfoExt::LuaFunName(*member), error));
    }
    return exit;
}

void InvokeLua::Call(Flow& flow, ITMBFLuaExcuse& excuse) {
    Function function;
    Values arguments;
    switch (static_cast<TMLuaFunType>(member->funType)) {
        case TMLuaFunType::eCommon: {
            function = excuse.GetLuaFunction(member->scope, member->funName);
            if (!function) return;
            const Handle<GameObject> self = flow.Self();
            const Table bound = excuse.GetClasssTable(self.Get());
            // An unbound object still takes up the first place, with an empty value; without it
            // the first input would slide into the place of self.
            arguments.Add(bound ? Value(bound) : Value());
            break;
        }
        case TMLuaFunType::eStatic: function = excuse.GetLuaFunction(member->scope, member->funName); break;
        case TMLuaFunType::eGlobal: function = excuse.GetLuaFunction(member->funName); break;
    }
    if (!function) return;
    for (const ValueInput* const input : inputParameters) arguments.Add(flow.GetValue(*input));

    resultValue = excuse.CallLuaFunctionWithReturns(function, arguments);
    for (int32_t i = 0; i < outArgumentCount; ++i) {
        // Checked output by output: with one result for two outputs, out_Val1 is set before the
        // second pass throws. Surplus results stay in resultValue and reach no port.
        if (i >= static_cast<int32_t>(resultValue.size())) {
            throw RangeError("the function gave {0} results for {1} outputs", resultValue.size(), outArgumentCount);
        }
        flow.SetValue(*outputParameters[i], ConvertTo(resultValue[i], outputParameters[i]->type));
    }
}

KILN_REGISTRATION = UnitKind::Register({.name = "InvokeLua", .make = &MakeInvokeLua});

}  // namespace zib
