/*
 * Translates between layer numbers and names through one fixed table, and describes both lookups
 * for reflection.
 */
#include "platform/scene/layers.h"

#include <algorithm>
#include <array>

#include "platform/reflect/class.h"

namespace kiln {
namespace {

// A name's place is its layer number, so "UI" is 5. The places after the listed ones, up to
// `kCount`, are empty.
constexpr std::array<std::string_view, Layers::kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "UIFX", "UIHide", "UIShare"};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    // Unnamed places are empty strings, so an empty name would match one of them and is refused.
    return name.empty() || found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

std::string_view Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? kNames[layer] : "";
}

void Layers::Describe(Class<Layers>& type) {
    type.Summary("The numbered layers by which cameras choose what they draw.")
        .Static("NameToLayer", &NameToLayer)
        .Doc("-1 for an unknown name.", {"name"})
        .Static("LayerToName", &LayerToName)
        .Doc("Empty for a layer without a name.", {"layer"});
}

KILN_CLASS(Layers);

}  // namespace kiln
