/*
 * Packs typed C++ arguments into an array of script values and hands them, with a query's name, to
 * the one interface object kept in the class's statics. The overloads differ in what they pack:
 * the yes-or-no forms end in AskYesNo, the text forms in AskText. All entry points are static, so
 * they share the function given to RegistLuaGameplayInterface and need no manager object.
 * Registration has to come before the first query that expects a real answer. DescribeQueries
 * offers the same entry points to the scripts under their C++ names.
 */
#include "table/card_table_mgr.h"

// The channel through which the table asks the scripts for rule decisions: one script function, called with the query
// name and the query's arguments.

namespace zib {

using namespace kiln;

namespace {

/// The key of a message, lent to the question as the name is.
Value Lent(const std::string& text) {
    // The value refers to the caller's string, so that string must outlive it. The callers below
    // keep to this: the key is a reference parameter, and the array holding the value ends with
    // the call. A temporary string built inside the array's initializer would already be gone when
    // the question is asked.
    return Value(std::in_place, Value::Borrowed{text});
}

}  // namespace

void CardTableMgr::RegistLuaGameplayInterface(const Function& func) {
    Statics()._luaGameplayMgrInterface.Register(func);
}

// Yes-or-no overloads all pass through here. A plain false and a missing function look the same to
// the caller, so a query should be worded so that false is the answer to fall back on.
bool CardTableMgr::AskYesNo(std::string_view funcName, Arguments arguments) {
    return Statics()._luaGameplayMgrInterface.AskYesNo(funcName, arguments);
}

std::string CardTableMgr::AskText(std::string_view funcName, Arguments arguments) {
    return Statics()._luaGameplayMgrInterface.AskText(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(std::string_view funcName) {
    // The empty braces make an argument list of length zero, so the scripts get the query's name
    // alone.
    return AskYesNo(funcName, {});
}

bool CardTableMgr::CallLuaGameplayInterface(std::string_view funcName, int playerIdx) {
    const Value arguments[] = {playerIdx};
    return AskYesNo(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(std::string_view funcName, int playerIdx, int cardUid) {
    // The order in the array is the order in which the scripts receive the arguments, so it must
    // match what the script side expects for this query name.
    const Value arguments[] = {playerIdx, cardUid};
    return AskYesNo(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(std::string_view funcName, int playerIdx, int delay,
                                            const std::string& messageKey) {
    const Value arguments[] = {playerIdx, delay, Lent(messageKey)};
    return AskYesNo(funcName, arguments);
}

// The type of the third argument picks the overload: a call with 2 and 7 asks about card 7 of seat
// 2, while a call with 2 and a string asks about seat 2 with that message key.
bool CardTableMgr::CallLuaGameplayInterface(std::string_view funcName, int playerIdx, const std::string& messageKey) {
    const Value arguments[] = {playerIdx, Lent(messageKey)};
    return AskYesNo(funcName, arguments);
}

bool CardTableMgr::CallLuaGameplayInterface(std::string_view funcName, const Table& luaTable) {
    // The table travels as one single argument; its entries are not spread out into separate ones.
    const Value arguments[] = {luaTable};
    return AskYesNo(funcName, arguments);
}

std::string CardTableMgr::CallLuaGameplayInterfaceAndRet(std::string_view funcName, int playerIdx) {
    const Value arguments[] = {playerIdx};
    return AskText(funcName, arguments);
}

std::string CardTableMgr::CallLuaGameplayInterfaceAndRet(std::string_view funcName, int playerIdx, int cardUid) {
    const Value arguments[] = {playerIdx, cardUid};
    return AskText(funcName, arguments);
}

// Each function name is overloaded, so its address alone would be ambiguous; Overload spells out
// the parameter types that select one. A new C++ overload stays out of the scripts' reach until it
// gets its own entry here.
void CardTableMgr::DescribeQueries(Class<CardTableMgr>& type) {
    using M = CardTableMgr;
    type.Static("RegistLuaGameplayInterface", &M::RegistLuaGameplayInterface)
        .Doc(
            "The one function that answers the table's questions: it is called with a question's name and its "
            "arguments.",
            {"func"})
        .Static("CallLuaGameplayInterface", Overload<std::string_view>(&M::CallLuaGameplayInterface))
        .Doc(
            "Asks the scripts' registered function a question; false when none is registered or it does not answer "
            "true.",
            {"funcName"})
        .Static("CallLuaGameplayInterface", Overload<std::string_view, int>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question about seat `playerIdx`; true only when the scripts answer true.",
             {"funcName", "playerIdx"})
        .Static("CallLuaGameplayInterface", Overload<std::string_view, int, int>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question about a card of seat `playerIdx`; true only when the scripts answer true.",
             {"funcName", "playerIdx", "cardUid"})
        .Static("CallLuaGameplayInterface",
                Overload<std::string_view, int, int, const std::string&>(&M::CallLuaGameplayInterface))
        .Doc(
            "Asks a question about a seat with a wait in milliseconds and a message's key; true only for a true "
            "answer.",
            {"funcName", "playerIdx", "delay", "messageKey"})
        .Static("CallLuaGameplayInterface",
                Overload<std::string_view, int, const std::string&>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question about a seat with a message's key; true only when the scripts answer true.",
             {"funcName", "playerIdx", "messageKey"})
        .Static("CallLuaGameplayInterface", Overload<std::string_view, const Table&>(&M::CallLuaGameplayInterface))
        .Doc("Asks a question with a table of arguments; true only when the scripts answer true.",
             {"funcName", "luaTable"})
        .Static("CallLuaGameplayInterfaceAndRet", Overload<std::string_view, int>(&M::CallLuaGameplayInterfaceAndRet))
        .Doc("Asks the scripts' registered function a question whose answer is a text; empty when there is none.",
             {"funcName", "playerIdx"})
        .Static("CallLuaGameplayInterfaceAndRet",
                Overload<std::string_view, int, int>(&M::CallLuaGameplayInterfaceAndRet))
        .Doc("Asks a question about a card of a seat whose answer is a text; empty when there is none.",
             {"funcName", "playerIdx", "cardUid"});
}

}  // namespace zib
