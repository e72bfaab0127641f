/*
 * Keeps waiting callbacks in one first-in, first-out queue per action key, and joins lists and
 * maps into delimited text.
 */
#include "sdk/ios/action_listener_util.h"

#include "platform/reflect/class.h"

namespace zib::sdk::ios {

void ZephActionListenerUtil::AddActonListener(ActionKeyEnum actionKey, TextCallback action) {
    const std::scoped_lock lock(m_Lock);
    actionDict[actionKey].push_back(std::move(action));
}

ZephActionListenerUtil::TextCallback ZephActionListenerUtil::GetActonListener(ActionKeyEnum actionKey) {
    const std::scoped_lock lock(m_Lock);
    const auto found = actionDict.find(actionKey);
    // A key present in the map has a non-empty queue, so `front` below is valid: adding creates
    // the entry and pushes under one lock, and the last removal erases it.
    if (found == actionDict.end()) return {};
    TextCallback action = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty()) actionDict.erase(found);
    return action;
}

void ZephActionListenerUtil::Describe(kiln::Class<ZephActionListenerUtil>& type) {
    type.Summary("Callbacks of requests whose answers come back in the order asked, each called once.");
}
KILN_CLASS(ZephActionListenerUtil, kiln::Behaviour);

// The separator also follows the last item, so "a" and "b" give "a|b|"; a "|" inside an item is
// not escaped.
std::string CommonUtil::CoverArrayToString(const std::optional<std::vector<std::string>>& arr) {
    std::string text;
    if (arr) {
        for (const std::string& item : *arr) text += item + "|";
    }
    return text;
}

std::string CommonUtil::CoverDictionaryToString(const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& dict) {
    std::string text;
    if (dict) {
        for (const auto& [key, value] : *dict) text += key + "&" + value.ToString() + "|";
    }
    return text;
}

}  // namespace zib::sdk::ios
