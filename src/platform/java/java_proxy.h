#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/strings.h"
#include "platform/java/java_object.h"

namespace kiln {

/// Implements a Java interface in C++.
///
///     const JavaObject callback = JavaProxy("com.example.Callback")
///                                     .On("onSuccess", [] { ... })
///                                     .On("onFailure", [](int32_t code, std::optional<std::string> message) { ... })
///                                     .Make();
///
/// A call goes to the handler with its name and its number of arguments, on whichever thread Java makes it, possibly
/// inside the call that handed the object over. A handler's exception, or a call that has no handler, is logged, and
/// Java gets null or zero. After the quit, calls do nothing.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : m_Interface(std::move(interfaceName)) {}

    /// The parameters and the result are of the types that `JavaValue` takes.
    template <class Handler>
    JavaProxy& On(std::string method, Handler handler) {
        return Add(std::move(method), std::function(std::move(handler)));
    }

    /// The object owns a copy of the handlers, which is destroyed on a thread of the VM once nobody holds it. So a
    /// handler must not hold its own object.
    JavaObject Make() const;

    /// What Java's calls come to.
    JavaValue Dispatch(std::string_view method, JavaArguments arguments) const;
    /// The same, for a name as Java keeps it.
    JavaValue Dispatch(std::u16string_view method, JavaArguments arguments) const;

private:
    struct Entry {
        std::string method;
        std::u16string units;
        size_t argumentCount;
        std::function<JavaValue(JavaArguments)> run;
    };

    template <class Result, class... Args>
    JavaProxy& Add(std::string method, std::function<Result(Args...)> handler) {
        const auto run = [handler = std::move(handler)](JavaArguments arguments) {
            return [&]<size_t... I>(std::index_sequence<I...>) -> JavaValue {
                if constexpr (std::is_void_v<Result>) {
                    handler(arguments[I].template As<std::decay_t<Args>>()...);
                    return nullptr;
                } else {
                    return handler(arguments[I].template As<std::decay_t<Args>>()...);
                }
            }(std::index_sequence_for<Args...>());
        };
        m_Entries.push_back({method, ToUtf16(method), sizeof...(Args), run});
        return *this;
    }

    std::string m_Interface;
    std::vector<Entry> m_Entries;
};

}  // namespace kiln
