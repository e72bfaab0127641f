#pragma once

#include <string>
#include <vector>

#include "platform/base/object.h"
#include "platform/flow/port_type.h"
#include "platform/reflect/value.h"

namespace kiln {
class GameObject;
}

namespace zib {

enum class EnumTMBFLogLevel : int32_t { eCommon = 1, eAbnormal = 10 };

/// How blueprints reach Lua: the game supplies it, so that the graphs never touch the Lua environment themselves.
class ITMBFLuaExcuse {
public:
    /// Empty, after logging, when there is no such function.
    virtual kiln::Function GetLuaFunction(const std::string& fun) = 0;
    virtual kiln::Function GetLuaFunction(const std::string& table, const std::string& fun) = 0;
    /// The script object bound to the scene object; null, after logging, when there is none.
    virtual kiln::Table GetClasssTable(const kiln::GameObject* go) = 0;
    /// All the function's results. Throws `ArgumentError` for an empty function.
    virtual std::vector<kiln::Value> CallLuaFunctionWithReturns(const kiln::Function& func, kiln::Arguments args) = 0;

protected:
    ~ITMBFLuaExcuse() = default;
};

/// Where blueprints report problems. At `eAbnormal` a reporter may raise.
class ITMBFLogReport {
public:
    virtual void Print(EnumTMBFLogLevel abnormalLv, const std::string& info) = 0;

protected:
    ~ITMBFLogReport() = default;
};

/// For authoring tools that describe Lua functions from their sources; the client has none.
class ITMBFLuaPrase {
public:
    virtual void DoGenLuaPrase() = 0;

protected:
    ~ITMBFLuaPrase() = default;
};

/// The hooks through which blueprints reach the game. Each is an object that implements its contract; a component
/// is held by handle, and so lets go when it is destroyed.
class TMXGraphUtility {
public:
    static void Describe(kiln::Class<TMXGraphUtility>& type);

    // Each replaces the hook before it.
    static void RegisteLuaExternal(kiln::Object* excuse);
    static void RegisteLogReport(kiln::Ref<kiln::Object> reporter);
    static void RegisteParseAction(kiln::Ref<kiln::Object> action);
    /// Forgets every hook.
    static void Reset();

    // Null when none is registered, or it has gone.
    static ITMBFLuaExcuse* luaExcuse();
    static ITMBFLogReport* logReport();
    static ITMBFLuaPrase* luaPraseAction();

    /// What an input port of the type shows before anything is linked: false, 0, the empty text, or nil.
    static kiln::Value GetLuaParamDefaultValue(kiln::PortType type) { return kiln::DefaultOf(type); }

    static inline bool debugMode = false;

private:
    static inline kiln::Handle<kiln::Object> s_LuaExcuse;
    static inline kiln::Ref<kiln::Object> s_LogReport;
    static inline kiln::Ref<kiln::Object> s_LuaPraseAction;
};

}  // namespace zib
