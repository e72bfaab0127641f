/*
 * Gives widgets the arguments of a command by reading the scripts' own tables. `Init` looks up the
 * global table and keeps its two stacks and its clearing function; `GetTop` and
 * `ClearLuaSyncStack` then work on what it kept.
 */
#include "ui/binding/command_stack.h"

#include "core/scripts/lua_host_manager.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

void CommandStack::Init() {
    const Value stacks = LuaHostManager::m_LuaEnv->Globals()["LuaCommandStack"];
    if (!stacks.IsTable()) throw ArgumentError("the global LuaCommandStack is {0}, not a table", stacks.KindName());
    // These refer to the scripts' tables themselves, so values put in later are seen; a script
    // that assigns a new table to `Stack` has to call `Init` again.
    LuaCommandStack = stacks["Stack"].As<Table>();
    LuaSyncStack = stacks["SyncStack"].As<Table>();
    ClearFunc = stacks["Clear"].As<Function>();
}

Value CommandStack::GetTop(int32_t index, bool HasSync) const {
    const Table& stack = HasSync ? LuaSyncStack : LuaCommandStack;
    if (!stack) {
        throw NullReferenceError(
            "there is no LuaCommandStack.{0}: a script makes it, then calls CommandStack.Instance:Init()",
            HasSync ? "SyncStack" : "Stack");
    }
    return stack[index];
}

void CommandStack::ClearLuaSyncStack() const {
    // The local copy keeps hold of the function being run, should the script call `Init` from
    // inside it.
    if (const Function clear = ClearFunc) clear.Call(true);
}

void CommandStack::Describe(Class<CommandStack>& type) {
    Singleton::Describe(type);
    type.Summary(
            "The arguments of a widget's command, which the scripts leave in their global table \"LuaCommandStack\". "
            "Any script that runs may refill it, so a widget reads all its arguments before it acts.")
        .Method("Init", &CommandStack::Init)
        .Doc("The scripts call this once their table exists.")
        .Method("GetTop", &CommandStack::GetTop)
        .Doc("Counts from 1; nil where the script put nothing. Throws before `Init`.", {"index", "HasSync"})
        .Method("ClearLuaSyncStack", &CommandStack::ClearLuaSyncStack)
        .Doc("Has the scripts' \"Clear\" function empty the sync stack; nothing before `Init`.");
}

KILN_CLASS(CommandStack);

}  // namespace zib
