#include "ui/binding/command_stack.h"

#include "core/scripts/lua_host_manager.h"
#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

void CommandStack::Init() {
    const Value stacks = LuaHostManager::m_LuaEnv->Globals()["LuaCommandStack"];
    if (!stacks.IsTable()) throw ArgumentError("the global LuaCommandStack is {0}, not a table", stacks.KindName());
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
    if (const Function clear = ClearFunc) clear.Call(true);
}

void CommandStack::Describe(Class<CommandStack>& type) {
    Singleton::Describe(type);
    type.Method("Init", &CommandStack::Init)
        .Method("GetTop", &CommandStack::GetTop)
        .Method("ClearLuaSyncStack", &CommandStack::ClearLuaSyncStack);
}

KILN_CLASS(CommandStack);

}  // namespace zib
