#pragma once

#include <memory>

#include "platform/base/async/routine.h"

namespace zib {

/// A callback that a routine can wait for: hand it to a button, then `co_await` it. It may outlive the routine.
class GoAhead {
public:
    void operator()() const { *m_IsGiven = true; }

    auto operator co_await() const {
        return kiln::Until([isGiven = m_IsGiven] { return *isGiven; });
    }

private:
    std::shared_ptr<bool> m_IsGiven = std::make_shared<bool>(false);
};

}  // namespace zib
