#pragma once

#include <string>
#include <string_view>

#include "core/singleton.h"
#include "platform/base/strings.h"

namespace zib {

/// The script functions that the bots' tasks call, by name. The scripts register them once; a name that nobody has
/// registered answers the result type's default without calling anything.
///
/// The functions belong to the Lua environment that registered them: once it has closed they do nothing, and the next
/// environment starts without them, as the process's state is reset (docs/architecture.md).
class ZibPlayInterfaceMgr final : public Singleton<ZibPlayInterfaceMgr> {
public:
    static void Describe(kiln::Class<ZibPlayInterfaceMgr>& type);

    /// Throws when the name is registered already; the first registration stays.
    void RegistInterface(const std::string& name, kiln::Function func);
    /// The function's first result; nil when the name is not registered.
    kiln::Value CallInterface(std::string_view name, kiln::Arguments arguments) const;
    /// The first result as an `R`: false, 0 or null when it is nil or the name is not registered.
    template <class R, class... Args>
    R CallInterface(std::string_view name, const Args&... args) const {
        const kiln::Value arguments[] = {kiln::Value(), args...};
        const kiln::Value result = CallInterface(name, std::span(arguments).subspan(1));
        return result.IsNil() ? R() : result.template As<R>();
    }

    void Reset();
};

}  // namespace zib
