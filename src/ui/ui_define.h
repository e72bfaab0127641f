#pragma once

#include <optional>
#include <string>

#include "platform/reflect/fwd.h"

namespace zib {

struct WidgetInfo {
    static void Describe(kiln::Class<WidgetInfo>& type);

    int32_t m_wndtype = 0;
    std::string m_sPath;
};

/// Which template each type of window is made from. The scripts fill it.
class UIDefine {
public:
    static void Describe(kiln::Class<UIDefine>& type);

    /// Adds or replaces a type. Always 0.
    static int32_t GenerateUIData(int32_t id, std::string path);
    static std::optional<WidgetInfo> GetHWndInfo(int32_t type);
    static std::optional<std::string> GetHWndPath(int32_t id);
    /// As `GetHWndInfo`, but the smallest integer stands for no window.
    static std::optional<WidgetInfo> GetUIData(int32_t id);
};

}  // namespace zib
