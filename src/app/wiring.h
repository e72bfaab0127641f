#pragma once

namespace zib {

/// Connects the lower folders to what they need of the higher ones; see `Slots`.
void FillSlots();

}  // namespace zib
