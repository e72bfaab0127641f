#include "platform/device/settings.h"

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

/// Filled before `main`, and read only afterwards.
TextMap<const Shape*>& Declared() {
    static TextMap<const Shape*> declared;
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
    const Shape* const* const shape = FindIn(Declared(), name);
    return shape ? *shape : nullptr;
}

void Settings::Declare(std::string_view name, const Shape& shape) {
    Declared().emplace(std::string(name), &shape);
}

Value Settings::Find(std::string_view name) {
    auto& [mutex, values] = Immortal<State>();
    const std::scoped_lock lock(mutex);
    const Value* const found = FindIn(values, name);
    return found ? *found : Value();
}

}  // namespace kiln
