/*
 * Parses text whose root must be a JSON object, and throws FormatError for a list or a bare value.
 */
#include "launcher/json_fields.h"

#include "platform/base/error.h"
#include "platform/reflect/json.h"

namespace zib {

kiln::Table ParseJsonObject(std::string_view text) {
    const kiln::Value json = kiln::ParseJson(text);
    if (!json.IsTable() || json.As<kiln::Table>().IsList()) throw kiln::FormatError("expected a JSON object");
    return json.As<kiln::Table>();
}

}  // namespace zib
