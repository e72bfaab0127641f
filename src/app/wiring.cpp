#include "app/wiring.h"

#include "core/slots.h"

namespace zib {

void FillSlots() {}

}  // namespace zib
