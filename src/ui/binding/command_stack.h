#pragma once

#include "core/singleton.h"
#include "platform/reflect/value.h"

namespace zib {

/// The arguments of a widget's command, which the scripts leave in their global table "LuaCommandStack". Any script
/// that runs may refill it, so a widget reads all its arguments before it acts.
class CommandStack final : public Singleton<CommandStack> {
public:
    static void Describe(kiln::Class<CommandStack>& type);

    /// The scripts call this once their table exists.
    void Init();
    /// Counts from 1; nil where the script put nothing. Throws before `Init`.
    kiln::Value GetTop(int32_t index, bool HasSync = false) const;
    void ClearLuaSyncStack() const;

private:
    kiln::Table LuaCommandStack;
    kiln::Table LuaSyncStack;
    kiln::Function ClearFunc;
};

}  // namespace zib
