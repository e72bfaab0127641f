#pragma once

#include "platform/reflect/value.h"

// How scripts see C++ lists, maps and records. A view finds its data anew at every use, so it is live, and it throws
// instead of dangling when the owner has been destroyed or the element has gone.

namespace kiln {

using Place = Callback<void*()>;

/// True for the shapes that cross as views.
bool IsViewed(const Shape& shape);
Value MakeView(const Shape& shape, Place place);

/// The 0-based index for a 1-based position in a list of `size`. Throws `RangeError`.
size_t IndexOfPosition(int64_t position, size_t size);
[[noreturn]] void ThrowMismatch(const Value& value, const Shape& shape);

class RecordView final : public Object {
public:
    RecordView(const TypeInfo& type, Place place) : m_Type(type), m_Place(std::move(place)) {}

    const TypeInfo& Type() const { return m_Type; }
    void* Address() const { return m_Place(); }
    std::string ToString() const override;

private:
    const TypeInfo& m_Type;
    Place m_Place;
};

}  // namespace kiln
