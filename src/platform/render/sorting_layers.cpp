/*
 * Turns the setting of layer names into a table of sorting layers, and looks layers up in it by id
 * or by name. The constructor of `Stack` builds the table once, back to front, and the static
 * functions all read that one table. Nothing here changes it afterwards, so the references and
 * spans handed out stay good.
 */
#include "platform/render/sorting_layers.h"

#include <algorithm>
#include <vector>

#include "platform/base/immortal.h"
#include "platform/device/settings.h"
#include "platform/reflect/class.h"

namespace kiln {
namespace {

/// Back to front.
const Setting<std::vector<std::string>> kSortingLayers(
    "sortingLayers", {}, "the sorting layers' names, back to front; empty for one layer, \"Default\"");

constexpr std::string_view kDefaultName = "Default";

/// FNV-1a, so that an id which a script has stored still holds after layers were added.
int IdOf(std::string_view name) {
    // The default layer's id is fixed, not hashed, so that a new `SortingLayer` already has it.
    if (name == kDefaultName) return SortingLayer::kDefaultId;
    uint32_t hash = 2166136261u;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    // Clears the top bit, which keeps the id from being negative.
    return static_cast<int>(hash & INT32_MAX);
}

struct Stack {
    Stack() {
        auto names = kSortingLayers.Get();
        // A list without "Default" gets it at the back, behind all others; an empty list becomes
        // that one layer.
        if (std::ranges::find(names, kDefaultName) == names.end()) names.emplace(names.begin(), kDefaultName);
        defaultIndex = static_cast<int>(std::ranges::find(names, kDefaultName) - names.begin());
        // Counts up from minus the default's index, so that "Default" lands on 0: "Back",
        // "Default", "Front" get -1, 0 and 1.
        for (int value = -defaultIndex; const std::string& name : names) layers.push_back({name, IdOf(name), value++});
    }

    // `field` is the member that the key is compared with. The first match from the back wins, and
    // a key that matches nothing gives the default layer, which is how `IsValid` notices an
    // unknown id.
    template <class Key, class Field>
    const SortingLayer& Find(const Key& key, Field field) const {
        const auto found = std::ranges::find(layers, key, field);
        return found == layers.end() ? layers[defaultIndex] : *found;
    }

    std::vector<SortingLayer> layers;
    int defaultIndex;
};

}  // namespace

std::span<const SortingLayer> SortingLayer::Layers() {
    return Immortal<Stack>().layers;
}

const SortingLayer& SortingLayer::FromId(int id) {
    return Immortal<Stack>().Find(id, &SortingLayer::id);
}

const SortingLayer& SortingLayer::FromName(std::string_view name) {
    return Immortal<Stack>().Find(name, &SortingLayer::name);
}

// Scripts meet the same fallback: `NameToID` gives 0 for an unknown name.
void SortingLayer::Describe(Class<SortingLayer>& type) {
    type.Summary("One of the named bands in which everything is drawn, back to front: the setting \"sortingLayers\".")
        .Field("name", &SortingLayer::name)
        .Doc("The layer's name, from the setting \"sortingLayers\".")
        .Field("id", &SortingLayer::id)
        .Doc("Follows from the name, and says nothing of the order.")
        .Field("value", &SortingLayer::value)
        .Doc("The place in the order; 0 for \"Default\".")
        .StaticProperty("layers", [] { return Immortal<Stack>().layers; })
        .Doc("Every `SortingLayer`, back to front.")
        .Static("NameToID", [](std::string_view name) { return FromName(name).id; })
        .Doc("The id of the layer of that name.", {"name"})
        .Static("IDToName", [](int id) { return FromId(id).name; })
        .Doc("The name of the layer of that id.", {"id"})
        .Static("GetLayerValueFromID", [](int id) { return FromId(id).value; })
        .Doc("The place in the order of the layer of that id; 0 for \"Default\".", {"id"})
        .Static("GetLayerValueFromName", [](std::string_view name) { return FromName(name).value; })
        .Doc("The place in the order of the layer of that name.", {"name"})
        .Static("IsValid", &IsValid)
        .Doc("Whether a layer has that id.", {"id"});
}

KILN_CLASS(SortingLayer);

}  // namespace kiln
