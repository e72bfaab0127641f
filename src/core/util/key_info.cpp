#include "core/util/key_info.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

std::string_view KeyInfo::GetKeyValue(KeyInfoType type) const {
    return At(_keyValueList, static_cast<int>(type));
}

void KeyInfo::SetKeyValue(std::string_view value, KeyInfoType type) {
    At(_keyValueList, static_cast<int>(type)).assign(value);
}

void KeyInfo::Describe(Class<KeyInfo>& type) {
    type.Summary(
            "Remembers, for each kind of asset, the path that was last requested for this object. An asset that "
            "arrives is applied only while its path is still here, so the latest request wins.")
        .Method("GetKeyValue", &KeyInfo::GetKeyValue)
        .Doc("The path last requested for that kind of asset; empty when there is none.", {"type"})
        .Method("SetKeyValue", &KeyInfo::SetKeyValue)
        .Doc("Remembers the path as the latest requested for that kind of asset.", {"value", "type"});
}

KILN_CLASS(KeyInfo, Component);
KILN_ENUM(KeyInfoType, Sprite, Material, Texture, Spine, Font);
KILN_ENUM_SUMMARY(KeyInfoType, "The kinds of asset that an object remembers its latest requested path for.",
                  "Sprite: The sprite of an image.", "Material: The material of an image or a raw image.",
                  "Texture: The texture of a raw image.", "Spine: The skeleton data of a skeleton animation.",
                  "Font: The font of a text.");

}  // namespace zib
