#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/fwd.h"

namespace kiln {

/// One of the named bands in which everything is drawn, back to front: the setting "sortingLayers".
struct SortingLayer {
    static constexpr int kDefaultId = 0;

    static void Describe(Class<SortingLayer>& type);

    static std::span<const SortingLayer> Layers();
    // What is unknown counts as the layer "Default".
    static const SortingLayer& FromId(int id);
    static const SortingLayer& FromName(std::string_view name);
    static bool IsValid(int id) { return FromId(id).id == id; }

    std::string name;
    int id = kDefaultId;  ///< Follows from the name, and says nothing of the order.
    int value = 0;        ///< The place in the order; 0 for "Default".
};

}  // namespace kiln
