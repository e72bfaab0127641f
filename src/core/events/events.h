#pragma once

#include <any>
#include <concepts>
#include <typeindex>
#include <unordered_map>

#include "platform/base/immortal.h"
#include "platform/base/signal.h"

namespace zib {

/// The base of what is raised on `Events`.
struct GameEvent {};

template <class T>
using EventDelegate = kiln::Callback<void(const T&)>;

/// A bus keyed by the event's exact class. Main thread only.
class Events {
public:
    static Events& Instance() { return kiln::Immortal<Events>(); }

    /// Adding a listener that is there does nothing.
    template <std::derived_from<GameEvent> T>
    void AddListener(EventDelegate<T> del) {
        if (!Listeners<T>().HasListener(del)) Listeners<T>().AddListener(std::move(del));
    }

    template <std::derived_from<GameEvent> T>
    void RemoveListener(const EventDelegate<T>& del) {
        Listeners<T>().RemoveListener(del);
    }

    /// A listener's exception ends the raise and reaches the caller.
    template <std::derived_from<GameEvent> T>
    void Raise(const T& e) {
        Listeners<T>().Invoke(e);
    }

private:
    template <class T, class List = kiln::Signal<const T&>>
    List& Listeners() {
        return std::any_cast<List&>(delegates.try_emplace(typeid(T), std::in_place_type<List>).first->second);
    }

    std::unordered_map<std::type_index, std::any> delegates;
};

}  // namespace zib
