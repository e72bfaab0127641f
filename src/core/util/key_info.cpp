#include "core/util/key_info.h"

#include "platform/reflect/class.h"

namespace zib {

using namespace kiln;

const std::string& KeyInfo::GetKeyValue(KeyInfoType type) const {
    return At(_keyValueList, static_cast<int>(type));
}

void KeyInfo::SetKeyValue(std::string value, KeyInfoType type) {
    At(_keyValueList, static_cast<int>(type)) = std::move(value);
}

void KeyInfo::Describe(Class<KeyInfo>& type) {
    type.Method("GetKeyValue", &KeyInfo::GetKeyValue).Method("SetKeyValue", &KeyInfo::SetKeyValue);
}

KILN_CLASS(KeyInfo, Component);
KILN_ENUM(KeyInfoType, Sprite, Material, Texture, Spine, Font);

}  // namespace zib
