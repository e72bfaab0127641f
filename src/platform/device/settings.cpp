/*
 * Keeps two tables by name: the values that were set, behind a mutex, and the declarations that
 * each `Setting` makes as it is constructed. `Find` gives nil for a name without a value, and
 * `Setting::Get` then turns to its own default. `Set` does not look at the declarations, so it
 * also takes a name that nobody declared.
 */
#include "platform/device/settings.h"

#include <algorithm>
#include <mutex>

#include "platform/base/files.h"
#include "platform/base/immortal.h"
#include "platform/base/ordered_map.h"
#include "platform/base/strings.h"
#include "platform/reflect/json.h"

namespace kiln {
namespace {

struct State {
    std::mutex mutex;
    TextMap<Value> values;
};

struct Declared {
    const Shape* shape;
    std::shared_ptr<const void> fallback;
    std::string_view meaning;
};

/// Filled before `main`, and read only afterwards.
TextMap<Declared>& AllDeclared() {
    // Made on first use, so it exists for whichever `Setting` is constructed first, in any order
    // of source files.
    static TextMap<Declared> declared;
    return declared;
}

}  // namespace

void Settings::LoadFile(const std::string& path) {
    try {
        for (const auto& [name, value] : ParseJson(ReadFile(path)).As<Table>().Entries()) Set(name.ToString(), value);
    } catch (const Error& error) {
        throw ContentError("{0}: {1}", path, error);
    }
}

void Settings::Set(std::string_view name, Value value) {
    auto& [mutex, values] = Immortal<State>();
    const std::scoped_lock lock(mutex);
    values[std::string(name)] = std::move(value);
}

const Shape* Settings::ShapeOf(std::string_view name) {
    const Declared* const declared = FindIn(AllDeclared(), name);
    return declared ? declared->shape : nullptr;
}

void Settings::Declare(std::string_view name, const Shape& shape, std::shared_ptr<const void> fallback,
                       std::string_view meaning) {
    // `emplace` leaves an earlier declaration in place. The shape's address and the view of
    // `meaning` are kept, so both must outlive the table.
    AllDeclared().emplace(std::string(name), Declared{&shape, std::move(fallback), meaning});
}

std::vector<Settings::Declaration> Settings::Declarations() {
    std::vector<Declaration> declarations;
    for (const auto& [name, declared] : AllDeclared()) {
        declarations.push_back(
            {name, declared.shape, StoredToJson(*declared.shape, declared.fallback.get()), declared.meaning});
    }
    std::ranges::sort(declarations, {}, &Declaration::name);
    return declarations;
}

Value Settings::Find(std::string_view name) {
    auto& [mutex, values] = Immortal<State>();
    const std::scoped_lock lock(mutex);
    const Value* const found = FindIn(values, name);
    // The copy is made while the lock is held, so a `Set` on another thread cannot change the
    // value under the caller.
    return found ? *found : Value();
}

}  // namespace kiln
