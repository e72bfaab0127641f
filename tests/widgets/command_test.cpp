/*
 * Checks that CommandArguments copies LuaCommandStack when it is built, so a script that clears or
 * refills the stack cannot change the arguments of a command in progress.
 */
#include "widgets/command.h"

#include "widget_test.h"

namespace zib::test {
namespace {

TEST_F(WidgetTest, ACommandKeepsItsArgumentsWhenAScriptRefillsTheStack) {
    Open("");
    Lua("LuaCommandStack.Stack[1], LuaCommandStack.Stack[2], LuaCommandStack.Stack[4] = 2.5, true, 'true'");
    const CommandArguments arguments;
    EXPECT_EQ(arguments.Number(1), 2.5f);
    Lua("LuaCommandStack.Clear() LuaCommandStack.Stack[2], LuaCommandStack.Stack[3] = false, 9");
    EXPECT_TRUE(arguments.Flag(2));
    // Slot 3 was empty at construction, and the later 9 is not seen.
    EXPECT_EQ(arguments.Number(3), 0);
    EXPECT_EQ(arguments.Number(3, 1), 1) << "an absent argument is not 0";
    EXPECT_FALSE(arguments.IsTrueText(2)) << "true is no text";
    EXPECT_TRUE(arguments.IsTrueText(4));
}

}  // namespace
}  // namespace zib::test
