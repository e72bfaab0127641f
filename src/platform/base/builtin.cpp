/*
 * Keeps one shared, sorted map from names to bytes, which constructing a `BuiltinFile` fills and
 * the static lookups read.
 */
#include "platform/base/builtin.h"

#include <map>

#include "platform/base/immortal.h"

namespace kiln {
namespace {

struct Catalogue : std::map<std::string_view, std::string_view> {};

}  // namespace

BuiltinFile::BuiltinFile(std::string_view name, std::string_view bytes) {
    // Stores views, not copies, so the memory behind both must outlast the map. A name given twice
    // keeps the later bytes.
    Immortal<Catalogue>()[name] = bytes;
}

std::optional<std::string_view> BuiltinFile::Find(std::string_view name) {
    const auto& files = Immortal<Catalogue>();
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string_view> BuiltinFile::List(std::string_view prefix) {
    std::vector<std::string_view> names;
    for (const auto& [name, bytes] : Immortal<Catalogue>()) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

}  // namespace kiln
