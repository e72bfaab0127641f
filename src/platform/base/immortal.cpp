#include "platform/base/immortal.h"

#include <algorithm>
#include <vector>

namespace kiln {
namespace {

std::vector<void (*)()>& Resets() {
    return Immortal<std::vector<void (*)()>>();
}

}  // namespace

void AtProcessStateReset(void (*reset)()) {
    if (std::ranges::find(Resets(), reset) != Resets().end()) return;
    Resets().push_back(reset);
}

void ResetProcessState() {
    // A reset may use a state for the first time, which then joins the list.
    for (size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace kiln
