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
    type.Method("GetKeyValue", &KeyInfo::GetKeyValue).Method("SetKeyValue", &KeyInfo::SetKeyValue);
}

KILN_CLASS(KeyInfo, Component);
KILN_ENUM(KeyInfoType, Sprite, Material, Texture, Spine, Font);

}  // namespace zib
