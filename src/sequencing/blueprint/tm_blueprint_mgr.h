#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sequencing/blueprint/tmbf_singleton.h"
#include "sequencing/blueprint/tmx_graph_utility.h"

namespace zib {

/// The names of the scripts' blueprint manager table and of its lookup function.
struct TMBluePrintGlobal {
    static void Describe(kiln::Class<TMBluePrintGlobal>& type);

    static constexpr std::string_view LuaBPMgrName = "TMBFMgr";
    static constexpr std::string_view LuaBPGetLuaInstanceName = "GetLuaInstance";
};

/// The Lua executor of the blueprints, over the globals of `LuaHostManager`'s environment. It keeps nothing of an
/// environment, so it finds nothing once that has closed, and the next one's functions when there is one.
template <class T>
class TMBluePrintBase : public TMBFSingleton<T>, public ITMBFLuaExcuse {
public:
    static void Describe(kiln::Class<T>& type);

    kiln::Function GetLuaFunction(const std::string& fun) override;
    kiln::Function GetLuaFunction(const std::string& table, const std::string& fun) override;
    kiln::Table GetClasssTable(const kiln::GameObject* go) override;
    std::vector<kiln::Value> CallLuaFunctionWithReturns(const kiln::Function& func, kiln::Arguments args) override;
};

/// Connects the blueprints to the scripts: while enabled it is their Lua executor and log reporter.
class TMBluePrintMgr final : public TMBluePrintBase<TMBluePrintMgr> {
public:
    static void Describe(kiln::Class<TMBluePrintMgr>& type);

    bool debugMode() const { return TMXGraphUtility::debugMode; }
    void setDebugMode(bool value) { TMXGraphUtility::debugMode = value; }

    void Create(bool isDebugMode);
    /// Raises the custom event `name` on the target's flow graphs, with the arguments in order.
    void Trigger(kiln::GameObject& target, const std::string& name, const std::vector<kiln::Value>& args);

private:
    void OnEnable() override;
};

/// Writes what blueprints report to the engine's log.
class TMBFLogReportBase : public kiln::Object, public ITMBFLogReport {
public:
    void Print(EnumTMBFLogLevel abnormalLv, const std::string& info) override;
};

/// Raises what blueprints report as abnormal, so that the failed call goes no further.
class TMBFLogReport final : public TMBFLogReportBase {
public:
    void Print(EnumTMBFLogLevel abnormalLv, const std::string& info) override;
};

}  // namespace zib
