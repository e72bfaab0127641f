/*
 * Elements lie in one contiguous run, which begins inside the object and moves to the heap once
 * that storage is full. Adding to a full list doubles the capacity first, which moves every
 * element, so references and iterators last only until then.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace kiln {

/// A list that grows at its end and allocates nothing for its first `kInline` elements.
template <class T, size_t kInline>
class SmallList {
public:
    SmallList() {}
    // `m_Data` may point into the object itself, so a memberwise copy would refer to the other
    // list's storage.
    SmallList(const SmallList&) = delete;
    ~SmallList() { Discard(); }

    template <class... Args>
    T& Add(Args&&... args) {
        if (m_Size == m_Capacity) Grow();
        T* const added = new (m_Data + m_Size) T(std::forward<Args>(args)...);
        ++m_Size;
        return *added;
    }

    void RemoveLast() { std::destroy_at(m_Data + --m_Size); }
    void Clear() { std::destroy_n(m_Data, std::exchange(m_Size, 0)); }

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    T* begin() const { return m_Data; }
    T* end() const { return m_Data + m_Size; }
    T& back() const { return m_Data[m_Size - 1]; }
    T& operator[](size_t index) const { return m_Data[index]; }

private:
    void Grow() {
        T* const larger = std::allocator<T>().allocate(m_Capacity * 2);
        std::uninitialized_move(begin(), end(), larger);
        Discard();
        m_Data = larger;
        m_Capacity *= 2;
    }

    void Discard() {
        std::destroy(begin(), end());
        // Capacity exceeds `kInline` only after `Grow`, so this tells heap storage from inline.
        if (m_Capacity > kInline) std::allocator<T>().deallocate(m_Data, m_Capacity);
    }

    // The union leaves its elements unconstructed until `Add` builds them.
    union {
        T m_Inline[kInline];
    };
    T* m_Data = m_Inline;
    size_t m_Size = 0;
    size_t m_Capacity = kInline;
};

}  // namespace kiln
