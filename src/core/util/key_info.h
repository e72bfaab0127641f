#pragma once

#include <array>
#include <string>

#include "platform/scene/component.h"

namespace zib {

enum class KeyInfoType { Sprite, Material, Texture, Spine, Font };

/// Remembers, for each kind of asset, the path that was last requested for this object. An asset that arrives is
/// applied only while its path is still here, so the latest request wins.
class KeyInfo final : public kiln::Component {
public:
    static constexpr int MaxKeyInfoType = static_cast<int>(KeyInfoType::Font);

    static void Describe(kiln::Class<KeyInfo>& type);

    // A kind that is no member throws `RangeError`.
    const std::string& GetKeyValue(KeyInfoType type) const;
    void SetKeyValue(std::string value, KeyInfoType type);

private:
    std::array<std::string, MaxKeyInfoType + 1> _keyValueList;
};

}  // namespace zib
