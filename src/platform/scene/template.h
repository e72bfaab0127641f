#pragma once

#include <string_view>

#include "platform/reflect/content.h"
#include "platform/scene/game_object.h"

namespace kiln {

/// What a node of a template may hold.
inline constexpr std::string_view kTemplateNodeKeys[] = {"name",      "active", "layer",      "tag",
                                                         "transform", "rect",   "components", "children"};

/// Builds a template, to be copied with `Instantiate`, from its JSON form. Every key of a node is optional:
///
///     {"name": "Window", "active": true, "layer": "UI", "tag": "Untagged",
///      "rect": {"anchorMin": [0, 0], "sizeDelta": [200, 80]},
///      "components": [{"type": "Image", "sprite": "@Assets/UI/Panel.png"}],
///      "children": [...]}
///
/// "rect", or "transform" for a plain one, sets the transform's properties in the order given. A child without a layer
/// takes its parent's. The components' fields follow the rules of content.h. A scene is a template whose children are
/// the scene's roots. Throws `ContentError`, naming the file, the node and the field.
Ref<GameObject> ReadTemplate(const Value& json, std::string_view file, Reading::AssetSource assets = {});

}  // namespace kiln
