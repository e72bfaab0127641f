#pragma once

#include <string>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/strings.h"

namespace kiln {

/// Gathers the errors of the parts of one whole, so that a mistake in one part does not hide those in the next. The
/// error that `ThrowAny` throws has a line for each.
template <class E = ContentError>
class Mistakes {
public:
    /// Runs `work`, keeping its `Error`; true when there was none.
    template <class Work>
    bool Try(Work&& work) {
        try {
            work();
            return true;
        } catch (const Error& error) {
            m_Lines.emplace_back(error.what());
            return false;
        }
    }

    bool IsEmpty() const { return m_Lines.empty(); }

    void ThrowAny() const {
        if (!m_Lines.empty()) throw E("{0}", Join(m_Lines, "\n"));
    }

private:
    std::vector<std::string> m_Lines;
};

}  // namespace kiln
