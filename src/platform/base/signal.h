#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/callback.h"

namespace kiln {

/// A list of listeners, called in the order in which they were added. Raising walks a snapshot without allocating, so a
/// listener may change the list or destroy its owner. The list is copied only when it changes while a raise walks it,
/// so listeners that come and go all the time cost no allocation. An exception from a listener ends the walk.
///
/// Where scripts or templates attach the listeners, use `Event`.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) Edit().push_back(std::move(listener));
    }

    /// Removes the latest listener that equals `listener`.
    void RemoveListener(const Listener& listener) {
        auto& listeners = Edit();
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }

    bool HasListener(const Listener& listener) const {
        return m_Listeners && std::ranges::find(*m_Listeners, listener) != m_Listeners->end();
    }

    void RemoveAllListeners() { m_Listeners.reset(); }
    size_t ListenerCount() const { return m_Listeners ? m_Listeners->size() : 0; }

    void Invoke(Args... args) const {
        const auto snapshot = m_Listeners;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener(args...);
    }

private:
    std::vector<Listener>& Edit() {
        using List = std::vector<Listener>;
        if (!m_Listeners) {
            m_Listeners = std::make_shared<List>();
        } else if (m_Listeners.use_count() > 1) {
            // A raise holds this list: it walks the old one to its end.
            m_Listeners = std::make_shared<List>(*m_Listeners);
        }
        return *m_Listeners;
    }

    std::shared_ptr<std::vector<Listener>> m_Listeners;
};

}  // namespace kiln
