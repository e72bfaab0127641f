/*
 * Keeps a map in memory and stores it as two lists, in which the same index belongs to the same
 * entry. Code works with `entries`; the hooks that `Describe` registers fill the lists before a
 * store and rebuild the map after a load.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/reflect/class.h"
#include "platform/scene/game_object.h"

namespace zib {

/// A map that templates store as two parallel lists: {"keys": [...], "values": [...]}.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    static const kiln::TypeInfo& DescribedType() {
        return kiln::DescribeUnlisted<SerializableDictionary>("SerializableDictionary");
    }

    static void Describe(kiln::Class<SerializableDictionary>& type) {
        type.Stored("keys", &SerializableDictionary::keys)
            .Stored("values", &SerializableDictionary::values)
            .Field("entries", &SerializableDictionary::entries)
            .BeforeStore(&SerializableDictionary::OnBeforeSerialize)
            .AfterLoad(&SerializableDictionary::OnAfterDeserialize);
    }

    void OnBeforeSerialize() {
        // Without clearing, a second store would append the entries to those of the first.
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        entries.clear();
        // Three keys with two values cannot be paired, so this throws; the map is already empty by
        // then.
        if (keys.size() != values.size()) {
            throw kiln::ContentError(
                "there are {0} keys and {1} values after deserialization. Make sure that both key and value types are "
                "serializable.",
                keys.size(), values.size());
        }
        for (size_t i = 0; i < keys.size(); ++i) {
            // For the keys "a", "b", "a" this throws at index 2, and the first two entries stay in
            // the map.
            if (!entries.try_emplace(keys[i], values[i]).second)
                throw kiln::ContentError("the key {0} is there twice", keys[i]);
        }
    }

    kiln::OrderedMap<TKey, TValue> entries;

private:
    // The lists are as the last store or load left them; changes to `entries` do not reach them
    // before the next store.
    std::vector<TKey> keys;
    std::vector<TValue> values;
};

using SerializableDictionaryRef = SerializableDictionary<std::string, kiln::Handle<kiln::GameObject>>;

}  // namespace zib
