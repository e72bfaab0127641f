#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

namespace zib {

/// A small panel at the top of the screen, above everything, that shows the latest script error until its button
/// dismisses it. Develop builds put it up; publish builds keep their errors in the log.
class ErrorOverlay {
public:
    /// Shows the last of these, and how many there have been since the panel was dismissed. Nothing for none.
    void Show(const std::vector<std::string>& messages);

private:
    kiln::Handle<kiln::GameObject> m_Root;
    int64_t m_Shown = 0;
};

}  // namespace zib
