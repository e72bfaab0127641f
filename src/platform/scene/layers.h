#pragma once

#include <string_view>

#include "platform/reflect/fwd.h"

namespace kiln {

/// The numbered layers by which cameras choose what they draw.
class Layers {
public:
    static constexpr int kCount = 32;

    static void Describe(Class<Layers>& type);

    /// -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    /// Empty for a layer without a name.
    static std::string_view LayerToName(int layer);
};

}  // namespace kiln
