#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/format.h"

namespace kiln {

/// The base of the project's errors. With arguments the message is a format; alone it is taken as it stands.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(std::string_view format, const First& first, const Rest&... rest)
        : std::runtime_error(Format(format, first, rest...)) {}
};

/// A null or destroyed reference, or an empty callback, was used.
struct NullReferenceError : Error {
    using Error::Error;
};

/// A value is of the wrong kind, or is not acceptable.
struct ArgumentError : Error {
    using Error::Error;
};

/// An index lies outside its list, or a key is not in its map.
struct RangeError : Error {
    using Error::Error;
};

/// A text or a byte sequence does not have the form it should have.
struct FormatError : Error {
    using Error::Error;
};

struct IoError : Error {
    using Error::Error;
};

/// A content file is wrong. The message names the file and the place in it.
struct ContentError : Error {
    using Error::Error;
};

/// The element at an index that came from a script or from content. Throws `RangeError`.
template <class List>
decltype(auto) At(List&& list, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(std::size(list))) {
        throw RangeError("index {0} is outside a list of {1}", index, std::size(list));
    }
    return list[static_cast<size_t>(index)];
}

}  // namespace kiln
