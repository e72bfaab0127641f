#pragma once

#include "support/bench/bench.h"
#include "support/ui/ui.h"

namespace zib::test {

/// The one engine of the widgets' benchmarks: the client with a UI root. Each benchmark here asks for it before any
/// other engine, whichever of them runs first.
inline Ui& Client() {
    static Ui& client = static_cast<Ui&>(kiln::test::UseBenchEngine(std::make_unique<Ui>()));
    return client;
}

}  // namespace zib::test
