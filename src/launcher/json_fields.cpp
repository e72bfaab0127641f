#include "launcher/json_fields.h"

#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/reflect/json.h"

namespace zib {

using Members = kiln::OrderedMap<std::string, kiln::Value>;

kiln::Table ParseJsonObject(std::string_view text) {
    const kiln::Value json = kiln::ParseJson(text);
    if (!json.IsTable() || json.As<kiln::Table>().IsList()) throw kiln::FormatError("expected a JSON object");
    return json.As<kiln::Table>();
}

int32_t ReadInteger(const kiln::Value& json, int32_t fallback) {
    if (json.IsNil()) return fallback;
    const auto quoted = json.IsText() ? kiln::ParseNumber<int32_t>(json.Text()) : std::nullopt;
    return quoted ? *quoted : json.As<int32_t>();
}

TextPairs ReadTextPairs(const kiln::Value& json) {
    TextPairs pairs;
    for (const auto& [key, value] : json.As<Members>()) pairs[key] = value.ToString();
    return pairs;
}

PackVersions ReadPackVersions(const kiln::Value& json) {
    PackVersions versions;
    for (const auto& [name, version] : json.As<Members>()) versions[name] = ReadInteger(version);
    return versions;
}

}  // namespace zib
