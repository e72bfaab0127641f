#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ordered_map.h"
#include "ui/binding/bind_element.h"

namespace zib {

/// What the generator of view-model source knows about the kinds of binding.
class UIFoundationDynamic {
public:
    static constexpr std::string_view tabStr = "    ";

    static void Describe(kiln::Class<UIFoundationDynamic>& type);

    /// For each kind of property, the method of `UIMeta` from which a script gets its object.
    static const std::map<DynamicPropertyType, std::string>& LuaProp();
    /// The kinds of event.
    static const std::vector<DynamicPropertyType>& LuaFunc();

    static bool CheckLuaFunc(const PropInfo& prop);
    /// Appends the line that makes the entry's property object; nothing for an event.
    static void CheckAndUpdatePropStr(const PropInfo& prop, std::string& sb);
    /// Leaves generated source where a developer's editor finds it.
    static void WriteToFile(std::string_view retStr);
};

/// The entries of the dynamic templates that have been merged into one meta.
struct MergedBindings {
    /// The view-model source that makes their property objects and dispatches their events.
    std::string ToLua(std::string_view className) const;

    kiln::OrderedMap<std::string, std::vector<PropInfo>> uiPropSource;  ///< By custom meta name.
    std::vector<PropInfo> uiEventSource;
};

}  // namespace zib
