#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/script/lua_env.h"

namespace zib {

/// Owns the process's one Lua environment. As a component it is optional, and takes the environment with it when it is
/// destroyed. Main thread only.
class LuaHostManager final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<LuaHostManager>& type);

    /// The environment that exists, or else a new one. A new one after a disposed one first resets the process's state.
    static kiln::Ref<kiln::LuaEnv> CreateLuaEnv();
    static void DisposeLuaEnv();
    static kiln::Ref<kiln::LuaEnv> GetLuaEnv() { return m_LuaEnv; }
    static void Tick();

    // These throw when there is no environment.
    /// Appends patterns, separated by semicolons, to those under which `require` looks for files.
    static void SetSearchPath(std::string_view path);
    static void DoLuaScript(std::string_view runStr);
    static void GC();

    /// Empty when there is no environment.
    static std::string CaptureLuaStack();
    static std::string PrintLuaStack(bool bPrintLog);

    /// Null until it is created, and again once it is disposed.
    static inline kiln::Ref<kiln::LuaEnv> m_LuaEnv;
    static inline kiln::Handle<LuaHostManager> Inst;

private:
    static void InitSearchPath();

    static inline bool s_HasClosedOne = false;

    void OnWake() override;
    void OnDestroy() override;
};

}  // namespace zib
