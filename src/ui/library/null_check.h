#pragma once

#include <string_view>

#include "platform/base/object.h"

namespace zib {

/// A null test that says so in the log, in the words and at the level of the library that asks. `complaint` may name
/// the caller as `{0}`.
class NullCheck {
public:
    using Logger = void (*)(std::string_view format, const std::string_view& caller);

    constexpr NullCheck(Logger log, std::string_view complaint) : m_Log(log), m_Complaint(complaint) {}

    /// Whether `obj` is there.
    bool operator()(const kiln::Object* obj, std::string_view caller = {}) const {
        if (!obj) m_Log(m_Complaint, caller);
        return obj != nullptr;
    }

private:
    Logger m_Log;
    std::string_view m_Complaint;
};

}  // namespace zib
