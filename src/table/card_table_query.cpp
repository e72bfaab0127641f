#include "table/card_table_mgr.h"

// The channel through which the table asks the scripts for rule decisions: one script function, called with the query
// name and the query's arguments.

namespace zib {

using namespace kiln;

void CardTableMgr::RegistLuaGameplayInterface(const Function& func) {
    Statics()._luaGameplayMgrInterface.Register(func);
}

bool CardTableMgr::AskYesNo(const std::string& funcName, Arguments arguments) {
    return Statics()._luaGameplayMgrInterface.AskYesNo(funcName, arguments);
}

std::string CardTableMgr::AskText(const std::string& funcName, Arguments arguments) {
    return Statics()._luaGameplayMgrInterface.AskText(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(const std::string& funcName) {
    return AskYesNo(funcName, {});
}

bool CardTableMgr::CallLuaGameplayInterface(const std::string& funcName, int playerIdx) {
    const Value arguments[] = {playerIdx};
    return AskYesNo(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(const std::string& funcName, int playerIdx, int cardUid) {
    const Value arguments[] = {playerIdx, cardUid};
    return AskYesNo(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(const std::string& funcName, int playerIdx, int delay,
                                            const std::string& messageKey) {
    const Value arguments[] = {playerIdx, delay, messageKey};
    return AskYesNo(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(const std::string& funcName, int playerIdx, const std::string& messageKey) {
    const Value arguments[] = {playerIdx, messageKey};
    return AskYesNo(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(const std::string& funcName, const Table& luaTable) {
    const Value arguments[] = {luaTable};
    return AskYesNo(funcName, arguments);
}

std::string CardTableMgr::CallLuaGameplayInterfaceAndRet(const std::string& funcName, int playerIdx) {
    const Value arguments[] = {playerIdx};
    return AskText(funcName, arguments);
}

std::string CardTableMgr::CallLuaGameplayInterfaceAndRet(const std::string& funcName, int playerIdx, int cardUid) {
    const Value arguments[] = {playerIdx, cardUid};
    return AskText(funcName, arguments);
}

void CardTableMgr::DescribeQueries(Class<CardTableMgr>& type) {
    using M = CardTableMgr;
    type.Static("RegistLuaGameplayInterface", &M::RegistLuaGameplayInterface)
        .Static("CallLuaGameplayInterface", Overload<const std::string&>(&M::CallLuaGameplayInterface))
        .Static("CallLuaGameplayInterface", Overload<const std::string&, int>(&M::CallLuaGameplayInterface))
        .Static("CallLuaGameplayInterface", Overload<const std::string&, int, int>(&M::CallLuaGameplayInterface))
        .Static("CallLuaGameplayInterface",
                Overload<const std::string&, int, int, const std::string&>(&M::CallLuaGameplayInterface))
        .Static("CallLuaGameplayInterface",
                Overload<const std::string&, int, const std::string&>(&M::CallLuaGameplayInterface))
        .Static("CallLuaGameplayInterface", Overload<const std::string&, const Table&>(&M::CallLuaGameplayInterface))
        .Static("CallLuaGameplayInterfaceAndRet", Overload<const std::string&, int>(&M::CallLuaGameplayInterfaceAndRet))
        .Static("CallLuaGameplayInterfaceAndRet",
                Overload<const std::string&, int, int>(&M::CallLuaGameplayInterfaceAndRet));
}

}  // namespace zib
