#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace zib {

/// An authored list of scene objects, for the scripts. An index outside it is logged and gives null.
class UIReference final : public kiln::Behaviour {
public:
    static void Describe(kiln::Class<UIReference>& type);

    /// Counts from 1, as scripts do.
    kiln::Handle<kiln::GameObject> GetObj(int32_t index) const { return RawGetObj(int64_t{index} - 1); }
    kiln::Handle<kiln::GameObject> CSGetObj(int32_t index) const { return RawGetObj(index); }
    kiln::Handle<kiln::GameObject> RawGetObj(int64_t index) const;
    std::vector<kiln::Handle<kiln::GameObject>> GetObjList() const;

    std::optional<std::vector<kiln::Handle<kiln::GameObject>>> objList{std::in_place};
    std::vector<std::string> cacheRefList;
};

}  // namespace zib
