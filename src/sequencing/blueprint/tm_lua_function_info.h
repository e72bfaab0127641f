#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/flow/port_type.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// How a blueprint finds a Lua function: as a method of the script object bound to the graph's scene object, as a
/// function of a global table, or as a global function.
enum class TMLuaFunType : int32_t { eCommon = 0, eStatic = 1, eGlobal = 2 };

struct BPInParam {
    static void Describe(kiln::Class<BPInParam>& type);

    std::string param;
    kiln::PortType type = kiln::PortType::Any;
};

struct BPOutParam {
    static void Describe(kiln::Class<BPOutParam>& type);

    std::string param;
    kiln::PortType type = kiln::PortType::Any;
};

/// The description of one Lua function that a blueprint can call: where it is, and its parameters and results in order.
struct TMLuaFunctionInfo {
    static void Describe(kiln::Class<TMLuaFunctionInfo>& type);

    TMLuaFunctionInfo() = default;
    TMLuaFunctionInfo(std::string scope, std::string funName, int32_t funType)
        : scope(std::move(scope)), funName(std::move(funName)), funType(funType) {}

    /// The table, or class, for `eCommon` and `eStatic`.
    std::string scope;
    std::vector<std::string> title_params;
    std::vector<std::string> title_rets;
    std::string funName;
    int32_t funType = 0;
    std::string note;
    std::vector<BPInParam> def_params;
    std::vector<BPOutParam> def_rets;
};

/// The functions of one script file.
struct TMLuaScriptInfo {
    static void Describe(kiln::Class<TMLuaScriptInfo>& type);

    kiln::OrderedMap<std::string, TMLuaFunctionInfo> luaFunctions;
};

struct TMLuaFunctionInfoExt {
    /// "scope:name" for a method, "scope.name" for a table's function, the bare name otherwise.
    static std::string LuaFunName(const TMLuaFunctionInfo& member);
};

}  // namespace zib
