#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "platform/base/callback.h"
#include "platform/base/ordered_map.h"
#include "platform/reflect/value.h"
#include "sdk/ios/ios_receiver.h"

namespace zib::sdk::ios {

enum class ActionKeyEnum : int32_t { GameZephServerRequest = 0 };

/// Callbacks of requests whose answers come back in the order asked, each called once.
class ZephActionListenerUtil final : public IosReceiver<ZephActionListenerUtil> {
public:
    using TextCallback = kiln::Callback<void(const std::optional<std::string>&)>;

    static void Describe(kiln::Class<ZephActionListenerUtil>& type);

    void AddActonListener(ActionKeyEnum actionKey, TextCallback action);
    /// The oldest callback of the key, taken out; null when it has none.
    TextCallback GetActonListener(ActionKeyEnum actionKey);

private:
    std::mutex m_Lock;
    std::map<ActionKeyEnum, std::deque<TextCallback>> actionDict;
};

/// Flattening of lists into one text.
struct CommonUtil {
    /// Each element followed by "|"; the empty text for null or none.
    static std::string CoverArrayToString(const std::optional<std::vector<std::string>>& arr);
    /// Each entry as its key, "&", the value's text and "|", in the map's order.
    static std::string CoverDictionaryToString(const std::optional<kiln::OrderedMap<std::string, kiln::Value>>& dict);
};

}  // namespace zib::sdk::ios
