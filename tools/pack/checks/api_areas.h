#pragma once

#include <span>
#include <string_view>

namespace zib::pack {

/// A part of what scripts can call, as the reference's index groups it: the classes of some source folders.
struct ApiArea {
    std::string_view title;
    /// Two lines: what the area is for, and where to begin.
    std::string_view purpose;
    /// The class to read first; the index links it.
    std::string_view start;
    /// Below the top of the project; a class belongs to the area of the longest folder that holds its source.
    std::span<const std::string_view> folders;
};

/// In the order of the index.
std::span<const ApiArea> ApiAreas();
/// The area of a class or an enumeration registered in `sourceFile`; the last area when no folder holds it.
const ApiArea& AreaOf(std::string_view sourceFile);

}  // namespace zib::pack
