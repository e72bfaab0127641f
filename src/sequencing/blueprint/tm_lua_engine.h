#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/base/object.h"
#include "platform/reflect/fwd.h"

namespace zib {

/// What an authoring tool does to describe Lua functions from their sources. The client has no such tool.
class TMILuaParse {
public:
    virtual void ParseLua(const std::set<std::string>& luas) = 0;
    virtual void ReadLua() = 0;
    virtual void ParseReturn(const std::string& ret) = 0;
    virtual void ProcessNote(const std::string& note) = 0;
    virtual void ProcessScope(const std::string& scope, const std::string& className, const std::string& funcName) = 0;

protected:
    ~TMILuaParse() = default;
};

/// Reads Lua source files for authoring tools: each file's lines, and its whole text.
class TMLuaEngine final : public kiln::Object {
public:
    static void Describe(kiln::Class<TMLuaEngine>& type);

    void InitLuaMachine();
    /// Logs each of the paths that is a file, once, and reads it; passes over the others.
    void ReadLua(const std::vector<std::string>& luas);

    std::vector<std::string> luaGFuncs;
    std::vector<std::string> luaTFuncs;
    std::vector<std::vector<std::string>> luaCodes;
    std::vector<std::string> luaCodeStr;
};

}  // namespace zib
