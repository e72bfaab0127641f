#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/pool.h"
#include "platform/scene/component.h"

namespace zib {

enum class KeyInfoType { Sprite, Material, Texture, Spine, Font };

/// Remembers, for each kind of asset, the path that was last requested for this object. An asset that arrives is
/// applied only while its path is still here, so the latest request wins.
///
/// The paths are kept in the pool's memory, since these come and go with the objects that show loaded pictures, such as
/// the faces of each card.
class KeyInfo final : public kiln::Component {
public:
    static constexpr int MaxKeyInfoType = static_cast<int>(KeyInfoType::Font);

    static void Describe(kiln::Class<KeyInfo>& type);

    // A kind that is no member throws `RangeError`.
    std::string_view GetKeyValue(KeyInfoType type) const;
    void SetKeyValue(std::string_view value, KeyInfoType type);

private:
    using Text = std::basic_string<char, std::char_traits<char>, kiln::PoolAllocator<char>>;

    std::array<Text, MaxKeyInfoType + 1> _keyValueList;
};

}  // namespace zib
