/*
 * Looks up, writes and names the blackboard's stored values for the templates in the header. A
 * null from `Find` means that the key is absent; a stored none comes back as a real `Value`, which
 * is how the two stay apart.
 */
#include "table/blackboard.h"

#include <array>

#include "platform/base/log.h"

namespace zib {

using namespace kiln;

bool TableBlackboard::HoldsNone(std::string_view key) const {
    const Value* value = Find(key);
    return value != nullptr && std::holds_alternative<std::monostate>(*value);
}

Handle<Card> TableBlackboard::GetLastPlayCard() const {
    // A stored none passes this test and returns null unlogged.
    if (!Has(EffectArgName::LastPlayCard)) {
        Log::Error("[GetLastPlayCard]Fail: cannt find card!");
        return {};
    }
    return Get<Handle<Card>>(EffectArgName::LastPlayCard);
}

std::string_view TableBlackboard::KindName(const Value& value) {
    // Indexed by the variant's alternative, so the order must match `Value`: a bool is alternative
    // 2 and reads as "a flag".
    static constexpr std::array<std::string_view, std::variant_size_v<Value>> kNames{
        "none",           "a number",        "a flag",          "a list of numbers",
        "a card",         "a list of cards", "a list of buffs", "octopus records",
        "seagull records"};
    return kNames[value.index()];
}

const TableBlackboard::Value* TableBlackboard::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void TableBlackboard::Store(std::string_view key, Value value) {
    const auto found = _values.find(key);
    if (found != _values.end()) {
        found->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
}

}  // namespace zib
