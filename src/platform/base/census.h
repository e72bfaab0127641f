#pragma once

#include <vector>

#include "platform/base/object.h"

namespace kiln {

/// The assets and templates that are in memory, whoever holds them. It keeps none of them alive.
class Census {
public:
    /// Does nothing off the main thread: what is made there is enrolled by whoever takes it over.
    static void Enrol(const Handle<Object>& content);
    /// One that was enrolled twice is listed twice. Main thread only.
    static std::vector<Handle<Object>> Live();
};

}  // namespace kiln
