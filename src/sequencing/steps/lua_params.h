#pragma once

#include <string>
#include <vector>

#include "platform/base/math/math.h"
#include "platform/reflect/class.h"

namespace zib {

enum class ComBaseTimelineLuaEnum : int32_t { Str = 1, Int = 2, Float = 3, Bool = 4, Vector3 = 5 };

/// One typed argument that a step hands to the scripts. Only the value of its `Type` is sent.
struct ComBaseLuaParams {
    static void Describe(kiln::Class<ComBaseLuaParams>& type);

    ComBaseTimelineLuaEnum Type = ComBaseTimelineLuaEnum::Str;
    std::string LuaKey;
    std::string LuaStrValue;
    int32_t LuaIntValue = 0;
    float LuaFloatValue = 0;
    bool LuaBoolValue = false;
    kiln::Vector3 LuaVector3Value{};
};

/// One new script table of the arguments, by key in list order: a later one overwrites an earlier one of the same key,
/// and one of no known type is left out. Null when there is no Lua environment.
kiln::Table ToLuaTable(const std::vector<ComBaseLuaParams>& params);

}  // namespace zib
