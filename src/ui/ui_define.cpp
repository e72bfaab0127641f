/*
 * Keeps one table for the process, from window type to template path, which GenerateUIData fills
 * and the getters read. GetHWndPath and GetUIData both go through GetHWndInfo, so a type has to be
 * registered before any of them finds it.
 */
#include "ui/ui_define.h"

#include <map>

#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"

namespace zib {
namespace {

std::map<int32_t, WidgetInfo>& DicWndDefine() {
    return kiln::ProcessState<std::map<int32_t, WidgetInfo>>();
}

}  // namespace

int32_t UIDefine::GenerateUIData(int32_t id, std::string path) {
    // Key and m_wndtype are the same number. Registering a type again overwrites its path.
    DicWndDefine()[id] = {id, std::move(path)};
    return 0;
}

std::optional<WidgetInfo> UIDefine::GetHWndInfo(int32_t type) {
    const WidgetInfo* const info = kiln::FindIn(DicWndDefine(), type);
    // The caller gets a copy, so a later GenerateUIData does not change what it holds.
    return info ? std::optional(*info) : std::nullopt;
}

std::optional<std::string> UIDefine::GetHWndPath(int32_t id) {
    const auto info = GetHWndInfo(id);
    // An entry with an empty path gives an empty string and not nullopt; UIManager treats the two
    // alike.
    return info ? std::optional(info->m_sPath) : std::nullopt;
}

std::optional<WidgetInfo> UIDefine::GetUIData(int32_t id) {
    // Refused before the lookup, so it finds nothing even if an entry has that key.
    return id == std::numeric_limits<int32_t>::min() ? std::nullopt : GetHWndInfo(id);
}

void WidgetInfo::Describe(kiln::Class<WidgetInfo>& type) {
    type.Summary("What kind of window a template is and where it lies, by window name.")
        .Field("m_wndtype", &WidgetInfo::m_wndtype)
        .Doc("The window's type.")
        .Field("m_sPath", &WidgetInfo::m_sPath)
        .Doc("The path of the window's template.");
}

void UIDefine::Describe(kiln::Class<UIDefine>& type) {
    type.Summary("Which template each type of window is made from. The scripts fill it.")
        .StaticField("DicWndDefine", &DicWndDefine())
        .Doc("Each window type's entry, by type.")
        .Static("GenerateUIData", &GenerateUIData)
        .Doc("Adds or replaces a type. Always 0.", {"id", "path"})
        .Static("GetHWndInfo", &GetHWndInfo)
        .Doc("What is known of a window type.", {"type"})
        .Static("GetHWndPath", &GetHWndPath)
        .Doc("The template path of a window type; nil when the type has none.", {"id"})
        .Static("GetUIData", &GetUIData)
        .Doc("As `GetHWndInfo`, but the smallest integer stands for no window.", {"id"});
}

KILN_CLASS(WidgetInfo);
KILN_CLASS(UIDefine);

}  // namespace zib
