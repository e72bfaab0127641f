#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/base/error.h"

namespace zib::ZEPH::Scripts::Android::Utils {

/// A growable array kept small for the word filter's trie: 16-bit counts, and growth by two entries at a time, because
/// most nodes have one or two children.
template <class T>
class DynamicArray {
public:
    /// The most entries it can hold: the next growth would leave the 16-bit range.
    static constexpr int16_t kMaxCount = INT16_MAX - 1;

    explicit DynamicArray(int16_t initialCapacity = 2)
        : array(std::make_unique<T[]>(initialCapacity)), capacity(initialCapacity) {}

    int16_t Count() const { return count; }
    int16_t Capacity() const { return capacity; }

    /// Throws `kiln::ArgumentError` once it holds `kMaxCount` entries.
    void Add(T item) {
        if (count == capacity) IncreaseCapacity();
        array[count] = std::move(item);
        ++count;
    }

    /// Only the entries in use count, whatever the storage's length.
    T& operator[](int index) {
        if (index < 0 || index >= count) throw kiln::ArgumentError("index {0} is out of range 0 to {1}", index, count);
        return array[index];
    }
    const T& operator[](int index) const { return const_cast<DynamicArray&>(*this)[index]; }

    /// The entries in use, for searching them without a check per step.
    std::span<const T> Entries() const { return {array.get(), static_cast<size_t>(count)}; }

private:
    void IncreaseCapacity() {
        if (capacity >= kMaxCount) throw kiln::ArgumentError("a dynamic array holds at most {0} entries", kMaxCount);
        const auto grown = static_cast<int16_t>(capacity + 2);
        auto larger = std::make_unique<T[]>(grown);
        for (int i = 0; i < count; ++i) larger[i] = std::move(array[i]);
        array = std::move(larger);
        capacity = grown;
    }

    std::unique_ptr<T[]> array;
    int16_t count = 0;
    int16_t capacity;
};

}  // namespace zib::ZEPH::Scripts::Android::Utils

namespace zib::sdk {
namespace utils = ZEPH::Scripts::Android::Utils;
}  // namespace zib::sdk
