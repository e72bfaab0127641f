#pragma once

#include <string>
#include <vector>

#include "platform/base/pool.h"
#include "platform/base/signal.h"
#include "platform/reflect/class.h"

namespace kiln {

/// "Call this method on that component", as a template writes it: {"target": "#Path:Class", "method": "Name"}. The
/// method gets "argument" when there is one, else the event's own arguments.
struct StoredListener {
    static void Describe(Class<StoredListener>& type);

    void Call(Arguments eventArguments) const;

    Handle<Object> target;
    std::string method;
    Value argument;
};

/// A `Signal` that can be a described field: scripts add and remove listeners, and a template lists the stored ones.
/// Those come first, and only they are taken over by a copy of the template.
template <class... Args>
class Event : public Signal<Args...> {
public:
    static const TypeInfo& DescribedType() { return DescribeUnlisted<Event>("Event"); }

    static void Describe(Class<Event>& type) {
        type.Stored("listeners", &Event::m_Stored)
            .Method("AddListener", &Event::AddListener)
            .Method("RemoveListener", &Event::RemoveListener)
            .Method("RemoveAllListeners", &Event::RemoveAllListeners)
            .Method("Invoke", &Event::Invoke);
    }

    void Invoke(Args... args) const {
        const Signal<Args...> added = *this;
        if (!m_Stored.empty()) {
            Values arguments;
            (arguments.Add(args), ...);
            for (const StoredListener& listener : std::vector(m_Stored)) listener.Call(arguments);
        }
        added.Invoke(args...);
    }

private:
    /// From the pool, since every copy of a template copies them.
    std::vector<StoredListener, PoolAllocator<StoredListener>> m_Stored;
};

}  // namespace kiln
