/*
 * Registers a decoder that moves a file's raw bytes unchanged into a `TextAsset`, and describes
 * two properties that both read that one string.
 */
#include "platform/assets/text_asset.h"

#include "platform/assets/asset_kind.h"
#include "platform/reflect/class.h"

namespace kiln {

void TextAsset::Describe(Class<TextAsset>& type) {
    type.Summary("The bytes of a \".txt\", \".json\" or \".bytes\" file.")
        .Property("text", &TextAsset::Text)
        .Doc("The file's contents as a string.")
        .Property("bytes", &TextAsset::Text)
        .Doc("The same contents, byte for byte, as a string.");
}

KILN_CLASS(TextAsset, Asset);
KILN_REGISTRATION = AssetKind::Register({
    .extensions = {".txt", ".json", ".bytes"},
    .decode = [](std::string bytes, const std::string&) -> Value { return Make<TextAsset>(std::move(bytes)); },
});

}  // namespace kiln
