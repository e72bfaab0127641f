#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace kiln {

/// A file compiled into the program. The build makes one for everything below a library's `builtin/` folder, named by
/// its path below that folder.
struct BuiltinFile {
    BuiltinFile(std::string_view name, std::string_view bytes);

    static std::optional<std::string_view> Find(std::string_view name);
    /// The names that begin with `prefix`, sorted.
    static std::vector<std::string_view> List(std::string_view prefix);
};

}  // namespace kiln
