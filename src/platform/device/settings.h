#pragma once

#include <string>
#include <string_view>

#include "platform/reflect/value.h"

namespace kiln {

/// What belongs to one build or one machine rather than to the code: device facts, hosts, keys. Each setting has a
/// dotted name, and its default stands where it is read. Any thread.
class Settings {
public:
    /// Takes the members of a JSON object, such as {"device.dpi": 320}. Throws `ContentError`.
    static void LoadFile(const std::string& path);
    static void Set(std::string_view name, Value value);
    /// Nil when it is not set.
    static Value Find(std::string_view name);

    template <class T>
    static auto Get(std::string_view name, T fallback) {
        return Find(name).Or(std::move(fallback));
    }
};

}  // namespace kiln
